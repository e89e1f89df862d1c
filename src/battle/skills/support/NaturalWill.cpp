/*
 * Draws roles from the wounded living members of the caster's side, or from its whole list when
 * there are none, and gives each the buff through SupportQueries. Each draw removes the role from
 * the candidates, so the list shrinks as the loop runs and nobody is picked twice.
 */
#include "battle/skills/support/NaturalWill.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/support/SupportQueries.h"
#include "battle/world/BattleWorld.h"
#include "engine/core/Random.h"

namespace quillfen {

void NaturalWill::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    // Played ahead of the checks, so it sounds even when there is no caster or world.
    PlayHitSound();
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    BattleWorld* world = SupportQueries::WorldOf(*caster);
    if (!world) return;

    BattleWorld::RoleList candidates;
    for (const std::shared_ptr<RoleEntity>& role : world->GetRoles(caster->GetCamp())) {
        if (!SkillQueries::IsAlive(role)) continue;
        if (role->GetCurrentValue(PropertyId::Health) < role->GetPropertyValue(PropertyId::Health)) {
            candidates.push_back(role);
        }
    }
    // Nobody wounded: the whole side, as the world lists it.
    if (candidates.empty()) candidates = world->GetRoles(caster->GetCamp());

    // Capped before the loop, since the list shrinks inside it: 3 candidates and a parameter of 5
    // give 3 draws, the last from a list of one. A negative parameter gives none.
    const std::int32_t count =
        std::min(static_cast<std::int32_t>(candidates.size()), SkillParams::Int(*this, 0));
    for (std::int32_t i = 0; i < count; ++i) {
        const auto pick = static_cast<std::size_t>(
            engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
        const std::shared_ptr<RoleEntity> role = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (role) SupportQueries::GiveBuffOfRow(*this, SkillParams::Text(*this, 1), *role);
    }
}

}  // namespace quillfen
