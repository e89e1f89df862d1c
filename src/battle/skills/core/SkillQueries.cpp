/*
 * Answers the skills' small questions about roles and the board, treating a missing world, view or
 * effect system as an ordinary case: the answer is then empty or false, or nothing is spawned.
 */
#include "battle/skills/core/SkillQueries.h"

#include "battle/role/BattleRuntime.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

// The camp is a parameter and not read from the role, so a caller can pass one it saved earlier,
// as JumpBullet does.
std::vector<std::shared_ptr<RoleEntity>> SkillQueries::GetOpponents(const RoleEntity& role, Camp camp) {
    const IBattleWorld* world = role.GetBattleWorld();
    if (!world) return {};
    return camp == Camp::Player ? world->GetMonsterRoles() : world->GetPlayerRoles();
}

std::optional<engine::Vector3> SkillQueries::PositionOf(const RoleEntity& role) {
    return role.TryGetLogicPosition();
}

bool SkillQueries::HasView(const RoleEntity& role) {
    return role.GetLogicGameObject() != nullptr;
}

// Accepts null, so the result of a weak lock can be passed straight in.
bool SkillQueries::IsAlive(const std::shared_ptr<RoleEntity>& role) {
    return role && !role->IsDead();
}

void SkillQueries::SpawnEffectAt(std::string_view path, const RoleEntity& role) {
    // Skill rows give "0" (or nothing) for no effect.
    if (path.empty() || path == "0") return;
    // The view supplies the pose and the effect system does the spawning, so both are needed.
    IRoleView* view = role.GetLogicGameObject();
    IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
    if (!view || !effects) return;
    const LogicTransformLerp& transform = view->GetTransform();
    effects->SpawnEffect(path, transform.GetPosition(), transform.GetRotation());
}

}  // namespace quillfen
