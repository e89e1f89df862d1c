/*
 * Collects the caster's side without the caster, narrows it to a random choice when it is larger
 * than the count asked for, adds the caster and gives each chosen role the buff through
 * SupportQueries.
 */
#include "battle/skills/support/BattleRoar.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/support/SupportQueries.h"
#include "battle/world/BattleWorld.h"
#include "engine/core/Random.h"

namespace quillfen {

void BattleRoar::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    BattleWorld* world = SupportQueries::WorldOf(*caster);
    if (!world) return;

    BattleWorld::RoleList candidates = world->GetRoles(caster->GetCamp());
    // Taken out so that the draw cannot spend a pick on the caster, who is added once at the end.
    candidates.erase(std::remove(candidates.begin(), candidates.end(), caster), candidates.end());
    const std::int32_t count = SkillParams::Int(*this, 0);

    BattleWorld::RoleList chosen;
    // With 4 others and a count of 2, two are drawn; a count of 4 or more takes all without
    // drawing. Zero or a negative count leaves only the caster.
    if (count < static_cast<std::int32_t>(candidates.size())) {
        for (std::int32_t i = 0; i < count; ++i) {
            const auto pick = static_cast<std::size_t>(
                engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
            chosen.push_back(candidates[pick]);
            // Removing the pick keeps a role from being drawn twice.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    } else {
        chosen = std::move(candidates);
    }
    // The caster roars too, also when the world does not list it.
    chosen.push_back(caster);

    for (const std::shared_ptr<RoleEntity>& role : chosen) {
        SupportQueries::GiveBuffOfRow(*this, SkillParams::Text(*this, 1), *role);
    }
}

}  // namespace quillfen
