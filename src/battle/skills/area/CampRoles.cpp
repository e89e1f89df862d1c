/*
 * Answers questions about a camp and places effects for skills. GetRoles returns its list by
 * value, which lets PickRandomAllies remove entries while drawing without touching the world's own
 * list.
 */
#include "battle/skills/area/CampRoles.h"

#include <algorithm>
#include <cstdint>

#include "battle/role/BattleRuntime.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Random.h"

namespace quillfen {

CampRoles::RoleList CampRoles::GetRoles(const RoleEntity& asker, Camp camp) {
    const IBattleWorld* world = asker.GetBattleWorld();
    if (!world) return {};
    return camp == Camp::Player ? world->GetPlayerRoles() : world->GetMonsterRoles();
}

CampRoles::RoleList CampRoles::PickRandomAllies(const std::shared_ptr<RoleEntity>& role, int count) {
    // The role leads the result even when it is null, so the list is never empty.
    RoleList picked{role};
    if (!role) return picked;
    RoleList candidates = GetRoles(*role, role->GetCamp());
    // Removed from the candidates so that the role cannot be drawn a second time.
    candidates.erase(std::remove(candidates.begin(), candidates.end(), role), candidates.end());
    // Stops early when the candidates run out: a count of 5 with 3 allies gives 4 entries, the
    // role included. It also keeps the random range from being empty.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto index = static_cast<std::size_t>(
            engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
        picked.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

void CampRoles::SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion rotation) {
    // Skill rows give "0" (or nothing) for no effect.
    if (path.empty() || path == "0") return;
    if (IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey)) {
        effects->SpawnEffect(path, position, rotation);
    }
}

}  // namespace quillfen
