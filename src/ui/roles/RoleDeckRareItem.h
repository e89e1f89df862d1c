// RoleDeckRareItem: one cost-tier row of the deck editor: the tier's badge
// and the edited deck's number of roles of that tier against the number a
// deck must hold (in the alert format while it holds fewer). It follows the
// deck system's add and remove events until it is destroyed; a tap goes to
// ClickEvent (the editor's tier filter).
//
// Template references: "rareText", "Image", "clickbtn".
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class RoleDeckRareItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckRareItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~RoleDeckRareItem() override;
    void OnDestroy() override;

    void Setup(int rare, int requiredNum, std::string_view spritePath);
    void SetRareNum(int num);
    void OnClickRareBtn();

    int Rare() const { return rare_; }
    // Test seam: the deck tests read the rarity the row shows.
    int RareNum() const { return rareNum_; }

    std::function<void(engine::Node&, RoleDeckRareItem&)> ClickEvent;

    engine::ComponentRef<engine::Text> rareText;
    engine::ComponentRef<engine::Image> Image;
    engine::ComponentRef<engine::Button> clickbtn;

private:
    ButtonBindings buttons_;
    void OnDeckRoleAdded(std::int32_t deckId, const std::string& roleId);
    void OnDeckRoleRemoved(std::int32_t deckId, const std::string& roleId);
    void Count(const std::string& id, int delta);

    int rare_ = 0;
    int requiredNum_ = 0;
    int rareNum_ = 0;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
