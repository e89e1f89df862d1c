/*
 * Answers projectile queries from the live scene and world on each call, keeping no results of its
 * own.
 */
#include "battle/world/BattleSceneViews.h"

#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogicGameObject.h"

namespace quillfen {

namespace {

std::vector<std::shared_ptr<ICollisionRole>> Of(const BattleWorld::RoleList& roles) {
    // Copies the pointers, upcast to the interface, so a caller's list stays intact and its roles
    // alive while the world's lists change.
    return {roles.begin(), roles.end()};
}

}  // namespace

std::shared_ptr<ILogicTransform> SceneLogicViews::GetOrAddLogicTransform(engine::Node& view) {
    auto* logic = view.GetComponent<LogicGameObject>();
    if (!logic) logic = view.AddComponent<LogicGameObject>();
    return logic->sharedTransform();
}

std::vector<std::shared_ptr<ICollisionRole>> WorldCollisionRoles::GetPlayerRoles() const {
    return Of(world_->playerRoles);
}

std::vector<std::shared_ptr<ICollisionRole>> WorldCollisionRoles::GetMonsterRoles() const {
    return Of(world_->monsterRoles);
}

}  // namespace quillfen
