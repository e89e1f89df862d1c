// ShopCardItem: one role card of the card-pack unpacking screen: the icon of
// the role's base star row on a frame of its rarity. A tap on the face tells
// the owner (onClickAction); a tap on the info button, or a long press on it,
// opens the role growth view. The card remembers the row that holds it (see ShopCardGroup).
//
// Template references: "itemBtn", "frameImg", "iconImg", "infoBtn".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class LongTouchButton;
class RoleCfg;
class ShopCardGroup;

class ShopCardItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ShopCardItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // Shows the base row roleId + "_1" (which must exist) and binds both buttons once; keeps
    // the card's row, place and visibility.
    void Setup(int index, const std::string& roleId);
    int Index() const { return index_; }
    ShopCardGroup* Group() const { return group_; }
    void SetGroup(ShopCardGroup* group) { group_ = group; }
    const RoleCfg* GetRoleCfg() const { return roleCfg_; }

    void OnItemClicked();
    void OnInfoLongPressed();

    engine::ComponentRef<engine::Button> itemBtn;
    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<LongTouchButton> infoBtn;
    std::function<void(ShopCardItem&)> onClickAction;

private:
    ButtonBindings buttons_;
    ShopCardGroup* group_ = nullptr;
    int index_ = 0;
    const RoleCfg* roleCfg_ = nullptr;
};

}  // namespace quillfen
