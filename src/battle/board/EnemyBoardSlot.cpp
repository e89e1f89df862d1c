/*
 * Keeps the cell, the battle world and the event listeners in step as an enemy role comes and
 * goes. Placement links role and cell first, then spawns and announces; removal clears that link
 * last.
 */
#include "battle/board/EnemyBoardSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

EnemyBoardSlot::EnemyBoardSlot(int index) : GridCell(index) {
    // Half a unit up: a handler at (2, 0, 3) spawns its role at (2, 0.5, 3).
    SetSpawnOffset({0.0f, 0.5f, 0.0f});
    SetKind(CellKind::enemy);
}

void EnemyBoardSlot::PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool /*tryMerge*/) {
    GridCell::PlaceRole(newRole, false);
    const std::shared_ptr<RoleEntity> role = GetRole();
    if (!role) return;
    const BaseGridHandler* handler = GetHandler();
    BattleWorld* world = BoardLinks::World();
    // On this path the role stays linked to the cell, but is neither spawned nor announced.
    if (!handler || !world) {
        engine::Log::Error("Board", "Enemy cell " + std::to_string(GetIndex()) +
                                        " cannot spawn its role: no scene cell or no battle world");
        return;
    }
    // The spawn comes first: the fates read the camp it sets, the life bar its view.
    world->SpawnRole(Camp::Monster, role, handler->GetNode().Position() + GetSpawnOffset(),
                     handler->GetNode().Rotation());
    BoardLinks::Post(BoardEventIds::BoardRoleSpawned, role);
    BoardLinks::Post(BoardEventIds::HudItemRequested, HudItemKind::EnemyLifeBar, BoardLinks::LogicTransform(*role), role);
}

void EnemyBoardSlot::RemoveRole() {
    const std::shared_ptr<RoleEntity> role = GetRole();
    if (!role) return;
    if (BoardLinks::LiveCard(*role)) role->DestroyCard();
    // A role without a logic pose has no scene object, so both calls are skipped.
    if (BoardLinks::LogicPose(*role)) {
        role->Despawn();
        role->onDeath.Invoke();
    }
    if (BattleWorld* world = BoardLinks::World()) world->RemoveRole(role);
    BoardLinks::Post(BoardEventIds::BoardRoleRemoved, role);
    // Last, so the role still points to this cell during the calls above.
    GridCell::RemoveRole();
}

void EnemyBoardSlot::OnClicked() {
    if (const std::shared_ptr<RoleEntity> role = GetRole()) BoardLinks::Post(BoardEventIds::RoleInfoRequested, role);
}

}  // namespace quillfen
