#include "battle/board/EnemyBoardSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/HudItemKind.h"
#include "battle/board/IBoardRole.h"
#include "battle/board/IBoardWorld.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

EnemyBoardSlot::EnemyBoardSlot(int index) : GridCell(index) {
    SetSpawnOffset({0.0f, 0.5f, 0.0f});
    SetKind(CellKind::enemy);
}

void EnemyBoardSlot::PlaceRole(std::shared_ptr<IBoardRole> newRole, bool /*tryMerge*/) {
    GridCell::PlaceRole(std::move(newRole), false);
    const std::shared_ptr<IBoardRole> role = GetRole();
    if (!role) return;
    const BaseGridHandler* handler = GetHandler();
    IBoardWorld* world = BoardLinks::World();
    if (!handler || !world) {
        engine::Log::Error("Board", "Enemy cell " + std::to_string(GetIndex()) +
                                        " cannot spawn its role: no scene cell or no battle world");
        return;
    }
    // The spawn comes first: the fates read the camp it sets, the life bar its view.
    world->SpawnRole(Camp::Monster, role, handler->GetNode().Position() + GetSpawnOffset(),
                     handler->GetNode().Rotation());
    BoardLinks::Post(BoardEventIds::BoardRoleSpawned, {role});
    BoardLinks::Post(BoardEventIds::HudItemRequested, {HudItemKind::EnemyLifeBar, role->GetLogicTransform(), role});
}

void EnemyBoardSlot::RemoveRole() {
    const std::shared_ptr<IBoardRole> role = GetRole();
    if (!role) return;
    if (role->GetCardObject()) role->DestroyCard();
    if (role->TryGetLogicPose()) {
        role->Despawn();
        role->InvokeOnDeath();
    }
    if (IBoardWorld* world = BoardLinks::World()) world->RemoveRole(role);
    BoardLinks::Post(BoardEventIds::BoardRoleRemoved, {role});
    GridCell::RemoveRole();
}

void EnemyBoardSlot::OnClicked() {
    if (const std::shared_ptr<IBoardRole> role = GetRole()) BoardLinks::Post(BoardEventIds::RoleInfoRequested, {role});
}

}  // namespace quillfen
