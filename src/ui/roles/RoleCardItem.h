// RoleCardItem: the card of a bench role in battle ("Prefab/UI/Role_Card"):
// icon, a frame tinted by the role's rarity (the battle's rarity colours),
// stars and an info button that asks the battle to show the role's detail
// panel. The card factory that the bench screen installs makes it with
// Create; the role keeps it and destroys it. Tweens that move the card end,
// unfinished, with it.
//
// Template references: "iconImg", "frameImg", "infoBtn", "starGroup".
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class RoleEntity;

class RoleCardItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleCardItem";
    static constexpr std::string_view TemplatePath = "Prefab/UI/Role_Card";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnDestroy() override;

    // A card for the role from its template under `parent` at the world position; null when the template is missing.
    static RoleCardItem* Create(RoleEntity& role, engine::Node& parent, engine::Vector3 worldPosition);

    void Setup(RoleEntity& role);
    // Asks for the role's detail panel.
    void OnClickInfo();
    std::shared_ptr<RoleEntity> Role() const { return role_.lock(); }

    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Button> infoBtn;
    engine::NodeHandle starGroup;

private:
    ButtonBindings buttons_;
    std::weak_ptr<RoleEntity> role_;
};

}  // namespace quillfen
