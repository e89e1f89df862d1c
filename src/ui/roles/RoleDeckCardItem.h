// RoleDeckCardItem: one card of the deck editor's list of the deck being
// edited: the role's name, collection level and cost. A tap goes to
// ClickEvent (the editor takes the role out of the deck); the card destroys
// itself when the deck system reports its role removed from the edited deck.
//
// Template references: "clickBtn", "nameText", "levelText", "costText".
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class RoleCfg;

class RoleDeckCardItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckCardItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~RoleDeckCardItem() override;
    void OnDestroy() override;

    // Fills the card for the role's first-star row and binds it; once per card.
    void Setup(const RoleCfg& role);
    void OnClick();
    const RoleCfg* Config() const { return config_; }

    std::function<void(engine::Node&, RoleDeckCardItem&)> ClickEvent;

    engine::ComponentRef<engine::Button> clickBtn;
    engine::ComponentRef<engine::Text> nameText;
    engine::ComponentRef<engine::Text> levelText;
    engine::ComponentRef<engine::Text> costText;

private:
    ButtonBindings buttons_;
    void OnDeckRoleRemoved(std::int32_t deckId, const std::string& id);

    const RoleCfg* config_ = nullptr;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
