/*
 * Turns the skill and fate ids of one role row into filled or hidden entries. Setup only resolves
 * the panel's bound references and hands them to the static Fill, which touches no member, so
 * another panel can pass entries of its own. Fill looks the ids up in the config tables, and the
 * row found or missing decides both whether an entry is visible and what it holds.
 */
#include "ui/roles/RoleSkillGroup.h"

#include <string>

#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {
namespace {

// "0" and an empty cell name no skill.
bool NamesNoSkill(std::string_view id) {
    return id.empty() || id == "0";
}

}  // namespace

void RoleSkillGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("skillItem", skillItem);
    r.BindList("fateItems", fateItems);
    r.Bind("skillDetailPoint", skillDetailPoint);
}

void RoleSkillGroup::Setup(const RoleCfg& role) {
    Fill(role, skillItem.Get(), fateItems, skillDetailPoint.Get());
}

void RoleSkillGroup::Fill(const RoleCfg& role, RoleDetailSkillItem* skillItem,
                          std::span<const engine::ComponentRef<RoleDetailSkillItem>> fateItems, engine::Node* anchor) {
    // Without an anchor the entries get an empty handle, which replaces one set by an earlier
    // call.
    const engine::NodeHandle point = anchor ? anchor->Handle() : engine::NodeHandle{};
    if (skillItem) {
        const SkillCfg* skill = ConfigTables::Get<SkillCfg>(role.activeSkillId);
        if (!skill && !NamesNoSkill(role.activeSkillId)) {
            engine::Log::Warning("ui", "role " + role.id + ": no skill row " + role.activeSkillId);
        }
        if (skill) {
            skillItem->Setup(*skill);
        } else {
            skillItem->Clear();
        }
        skillItem->GetNode().SetActive(skill != nullptr);
        skillItem->detailPoint = point;
    }
    const std::size_t fates = role.fateIds ? role.fateIds->size() : 0;
    for (std::size_t i = 0; i < fateItems.size(); ++i) {
        RoleDetailSkillItem* item = fateItems[i].Get();
        if (!item) continue;
        // The index is tested before the list is read: with two fates and three entries, the third
        // entry stays hidden and logs nothing. Fates beyond the last entry are not looked up.
        const FateCfg* fate = i < fates ? ConfigTables::Get<FateCfg>((*role.fateIds)[i]) : nullptr;
        if (i < fates && !fate) engine::Log::Warning("ui", "role " + role.id + ": no fate row " + (*role.fateIds)[i]);
        item->GetNode().SetActive(fate != nullptr);
        if (!fate) continue;
        item->Setup(*fate);
        item->detailPoint = point;
    }
}

}  // namespace quillfen
