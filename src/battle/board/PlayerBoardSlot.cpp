/*
 * Ties the occupant of a player cell to the battle world, the run record and the board events.
 * PlaceRole records the role, then spawns it at once or leaves that to PendingPlacement when a
 * live card has to fly in first. SpawnOnBoard brings the role into the world and RemoveRole takes
 * it out, both announcing the new count. MoveFrom builds moves and swaps from placing and
 * removing.
 */
#include "battle/board/PlayerBoardSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardLinks.h"
#include "battle/world/BattleData.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/KeepSlot.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

PlayerBoardSlot::PlayerBoardSlot(int index) : GridCell(index) {
    SetSpawnOffset({0.0f, 0.5f, 0.0f});
    SetKind(CellKind::player);
}

void PlayerBoardSlot::PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) {
    // weak_from_this yields a usable pointer only while a shared_ptr owns the cell; otherwise the
    // arrival finds no slot and spawns nothing. The record is copied into the flight's completion,
    // so it outlives this call.
    PendingPlacement placement{.slot = weak_from_this(), .tryMerge = tryMerge, .role = {}};
    GridCell::PlaceRole(newRole, tryMerge);
    const std::shared_ptr<RoleEntity> placed = GetRole();
    if (!placed) return;
    placement.role = placed;
    if (BattleData* data = BoardLinks::Data()) data->SetPlayerRole(GetIndex(), placed->GetCfg().id);

    if (engine::Node* card = BoardLinks::LiveCard(*placed)) {
        // The role reaches the battlefield only once its card has flown here.
        CardFlightDone done = [placement] { placement.OnCardArrived(); };
        BoardLinks::Post(BoardEventIds::RoleCardFlyRequested, card->Handle(), static_cast<GridCell*>(this), done);
        return;
    }
    // Spawning comes before merging, the same order as in OnCardArrived.
    SpawnOnBoard();
    if (tryMerge) {
        if (BoardSystem* board = BoardLinks::Board()) board->MergeCopies(CellKind::player, placed);
    }
}

void PendingPlacement::OnCardArrived() const {
    const std::shared_ptr<GridCell> cell = slot.lock();
    const std::shared_ptr<RoleEntity> placed = role.lock();
    if (!cell || !placed) return;
    // The cast holds because PlayerBoardSlot::PlaceRole fills the slot with its own cell.
    auto& target = static_cast<PlayerBoardSlot&>(*cell);
    // The role may have been dragged away or replaced while its card flew: a late
    // arrival must not spawn or withdraw whatever stands here now.
    if (target.GetRole() != placed) return;
    // The phase is read on arrival, not at the drop. A role dropped during preparation whose card
    // lands after it is withdrawn without being spawned or merged here.
    if (BoardLinks::Phase() != BattlePhase::Preparing) {
        if (BattleWorld* world = BoardLinks::World()) world->WithdrawRoleToKeepSlot(target);
        return;
    }
    target.SpawnOnBoard();
    if (tryMerge) {
        if (BoardSystem* board = BoardLinks::Board()) board->MergeCopies(CellKind::player, placed);
    }
}

void PlayerBoardSlot::SpawnOnBoard() {
    const std::shared_ptr<RoleEntity> role = GetRole();
    if (!role) return;
    const BaseGridHandler* handler = GetHandler();
    BattleWorld* world = BoardLinks::World();
    // The handler gives the position and rotation, and the world does the spawning. If either is
    // absent, no spawn event, sound or effect follows.
    if (!handler || !world) {
        engine::Log::Error("Board", "Player cell " + std::to_string(GetIndex()) +
                                        " cannot spawn its role: no scene cell or no battle world");
        return;
    }
    // With the constructor's offset of (0, 0.5, 0), a cell at (2, 0, 3) spawns its role at (2,
    // 0.5, 3).
    world->SpawnRole(Camp::Player, role, handler->GetNode().Position() + GetSpawnOffset(),
                     handler->GetNode().Rotation());
    BoardLinks::Post(BoardEventIds::BoardRoleSpawned, role);
    BoardLinks::Post(BoardEventIds::HudItemRequested, HudItemKind::PlayerLifeBar, BoardLinks::LogicTransform(*role), role);
    // The birth sound is left out while the level-up sound is on cooldown, and has a cooldown of
    // 0.2 of its own.
    if (!BoardFeedback::IsOnCooldown("Battle_LevelUp")) BoardFeedback::PlaySoundWithCooldown("Battle_Born", 0.2f);
    BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_Born", *role);
    BoardLinks::Post(BoardEventIds::BoardCountChanged);
}

void PlayerBoardSlot::MoveFrom(IBoardCell& from) {
    GridCell* source = dynamic_cast<GridCell*>(&from);
    if (!source || source == this || !source->GetRole()) return;
    // This pointer keeps the role at hand after the source cell lets go of it.
    const std::shared_ptr<RoleEntity> moved = source->GetRole();
    if (!GetRole()) {
        source->RemoveRole();
        PlaceRole(moved, true);
        return;
    }
    // A swap: the source's placement of the displaced role replaces its occupant,
    // and the moved role leaves the source by being placed here.
    const std::shared_ptr<RoleEntity> displaced = GetRole();
    RemoveRole();
    // A role bound for the bench gets its card here, so that KeepSlot::PlaceRole flies it from
    // this cell. For a swap between board cells no card is made, and a role without a live card
    // spawns directly.
    if (dynamic_cast<KeepSlot*>(source)) {
        const BaseGridHandler* handler = GetHandler();
        displaced->CreateCard(handler ? handler->GetNode().Position() : engine::Vector3{}, false);
    }
    source->PlaceRole(displaced, true);
    PlaceRole(moved, true);
}

void PlayerBoardSlot::ShowHighlight() {
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    SetHandlerNode(0, true);
}

void PlayerBoardSlot::RemoveRole() {
    // The local pointer serves the later steps after the cell is emptied. An already empty cell
    // returns before any event or sound, so a second call has no effect.
    const std::shared_ptr<RoleEntity> role = GetRole();
    if (!role) return;
    if (BattleWorld* world = BoardLinks::World()) world->RemoveRole(role);
    BoardLinks::Post(BoardEventIds::BoardRoleRemoved, role);
    BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_PickUp", *role);
    BoardFeedback::PlaySoundWithCooldown("Battle_Miss", 0.2f);
    role->Despawn();
    // onDeath is invoked whenever the role leaves the cell this way, so its listeners also run for
    // moves, swaps and sales.
    role->onDeath.Invoke();
    if (BattleData* data = BoardLinks::Data()) data->SetPlayerRole(GetIndex(), "");
    GridCell::RemoveRole();
    // The counters count the roles standing on the cells: the cell is empty before they are told.
    BoardLinks::Post(BoardEventIds::BoardCountChanged);
}

void PlayerBoardSlot::OnClicked() {
    if (const std::shared_ptr<RoleEntity> role = GetRole()) BoardLinks::Post(BoardEventIds::RoleInfoRequested, role);
}

}  // namespace quillfen
