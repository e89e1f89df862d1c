// RoleUpgradePropertyLine: one property row of the role upgrade popup: the
// property's name and, for every star form from the given one upward, the
// value at the role's current collection level ("formTxt") and at the next
// ("toTxt"), by the level growth rule (RoleGrowth). Texts of stars the walk
// does not reach keep the template's text.
//
// Template references: "nameTxt"; lists "formTxt", "toTxt" (index = star - 1).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "battle/role/PropertyId.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class RoleCfg;

class RoleUpgradePropertyLine : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleUpgradePropertyLine";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // A copy of a template line points at its own texts.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // flatGrowth / percentGrowth: per star level (index star - 1), the form's
    // summed growth of the property and of the percentage property scaling it.
    // The maximum level is the growth row of `role`'s key, for every form.
    void Setup(const RoleCfg& role, int level, PropertyId property, std::span<const float> flatGrowth,
               std::span<const float> percentGrowth);

    engine::ComponentRef<engine::Text> nameTxt;
    std::vector<engine::ComponentRef<engine::Text>> formTxt;
    std::vector<engine::ComponentRef<engine::Text>> toTxt;
};

}  // namespace quillfen
