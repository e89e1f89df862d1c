// RoleSkillGroup: the skill panel of the role growth screen: one entry for the
// form's active skill and a fixed row of fate entries, all opening the tooltip
// at the panel's anchor. The battle's role detail panel fills its own entries
// the same way through Fill.
//
// Template references: "skillItem", list "fateItems", "skillDetailPoint".
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/roles/RoleDetailSkillItem.h"

namespace quillfen {

class RoleCfg;

class RoleSkillGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleSkillGroup";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    void Setup(const RoleCfg& role);

    // Fills a skill entry and fate entries from the form: fate entry i shows
    // the form's i-th fate or is hidden; every entry opens at `anchor`. A form
    // without an active skill hides the skill entry (and an unknown fate id
    // hides its entry), with a warning for an id that names no row.
    static void Fill(const RoleCfg& role, RoleDetailSkillItem* skillItem,
                     std::span<const engine::ComponentRef<RoleDetailSkillItem>> fateItems, engine::Node* anchor);

    engine::ComponentRef<RoleDetailSkillItem> skillItem;
    std::vector<engine::ComponentRef<RoleDetailSkillItem>> fateItems;
    engine::NodeHandle skillDetailPoint;
};

}  // namespace quillfen
