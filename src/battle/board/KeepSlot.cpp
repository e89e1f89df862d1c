/*
 * Keeps a bench cell's role, its card and the run record in step. PlaceRole records the role, then
 * either waits for a card flight or settles at once, and both ways finish with the optional merge,
 * Despawn and Camp::None. MoveFrom sorts a drop by the source's type: bench cells swap, player
 * board cells go through TakeFromBoard, and other sources are ignored.
 */
#include "battle/board/KeepSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardLinks.h"
#include "battle/world/BattleData.h"
#include "battle/board/BoardSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/role/RoleEntity.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "engine/scene/Node.h"

namespace quillfen {

KeepSlot::KeepSlot(int index) : GridCell(index) {
    SetKind(CellKind::keep);
}

void KeepSlot::PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) {
    GridCell::PlaceRole(newRole, tryMerge);
    // The role is read back after the base call, so the rest works on what the cell holds by then;
    // an empty cell stops here.
    const std::shared_ptr<RoleEntity> role = GetRole();
    if (!role) return;
    if (BattleData* data = BoardLinks::Data()) data->SetKeepRole(GetIndex(), role->GetCfg().id);

    if (const BaseGridHandler* handler = GetHandler()) {
        engine::Node* card = BoardLinks::LiveCard(*role);
        if (!card) card = role->CreateCard(handler->GetNode().Position(), true).Get();
        if (card) {
            // The waiting flight holds the role weakly: if the role is gone on arrival, lock gives
            // null and neither the merge nor the despawn runs.
            std::weak_ptr<RoleEntity> placed = role;
            CardFlightDone done = [placed, tryMerge] {
                if (const std::shared_ptr<RoleEntity> arrived = placed.lock()) CompletePlacement(arrived, tryMerge);
            };
            BoardLinks::Post(BoardEventIds::RoleCardFlyRequested, card->Handle(), static_cast<GridCell*>(this), done);
            return;
        }
    }
    // Before the bench bar has bound the cell the role settles at once.
    if (tryMerge) {
        if (BoardSystem* board = BoardLinks::Board()) board->MergeCopies(CellKind::keep, role);
    }
    role->Despawn();
    role->SetCamp(Camp::None);
}

void KeepSlot::CompletePlacement(const std::shared_ptr<RoleEntity>& role, bool tryMerge) {
    if (engine::Node* card = BoardLinks::LiveCard(*role)) card->SetLocalPosition({});
    if (tryMerge) {
        if (BoardSystem* board = BoardLinks::Board()) board->MergeCopies(CellKind::keep, role);
    }
    role->Despawn();
    role->SetCamp(Camp::None);
}

void KeepSlot::TakeFromBoard(GridCell& source) {
    // The caller must have checked that the source holds a role, because it is dereferenced here
    // untested. The local pointer keeps the role through RemoveRole. The card is made before
    // PlaceRole so that the flight starts at the board cell; PlaceRole would otherwise make one at
    // the bench cell.
    const std::shared_ptr<RoleEntity> role = source.GetRole();
    const BaseGridHandler* from = source.GetHandler();
    role->CreateCard(from ? from->GetNode().Position() : engine::Vector3{}, false);
    source.RemoveRole();
    PlaceRole(role, false);
}

void KeepSlot::MoveFrom(IBoardCell& from) {
    SetHandlerNode(1, false);
    GridCell* source = dynamic_cast<GridCell*>(&from);
    if (!source || source == this || !source->GetRole()) return;

    if (dynamic_cast<KeepSlot*>(source)) {
        // Both cells are emptied before either is filled. With A in cell 2 dropped on B in cell 5,
        // cell 2 is cleared, cell 5 is cleared, B goes into 2 and then A into 5.
        const std::shared_ptr<RoleEntity> moved = source->GetRole();
        source->RemoveRole();
        if (const std::shared_ptr<RoleEntity> here = GetRole()) {
            RemoveRole();
            source->PlaceRole(here, true);
        }
        PlaceRole(moved, true);
        return;
    }
    if (!dynamic_cast<PlayerBoardSlot*>(source)) return;

    if (!GetRole()) {
        TakeFromBoard(*source);
        return;
    }
    BoardSystem* board = BoardLinks::Board();
    KeepSlot* empty = nullptr;
    if (board) {
        for (GridCell* cell : board->KeepGridCells()) {
            if (!cell->GetRole()) {
                empty = static_cast<KeepSlot*>(cell);
                break;
            }
        }
    }
    // This is also reached when there is no board to search. Nothing has been removed yet, so a
    // refused role stays on its board cell.
    if (!empty) {
        BoardLinks::Post(EventIds::Refused);
        BoardFeedback::ShowTip(BattleRuntime::GetSystems(), "UI_FullGrids");
        return;
    }
    empty->TakeFromBoard(*source);
    // The empty cell takes the dropped-on cell's place in the bench bar.
    const BaseGridHandler* mine = GetHandler();
    const BaseGridHandler* theirs = empty->GetHandler();
    // Only the sibling order changes. Neither cell gets another index, so the roles recorded under
    // those indices still match.
    if (mine && theirs) theirs->GetNode().SetSiblingIndex(mine->GetNode().SiblingIndex());
}

void KeepSlot::ShowHighlight() {
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    SetHandlerNode(0, true);
}

void KeepSlot::RemoveRole() {
    if (BattleData* data = BoardLinks::Data()) data->SetKeepRole(GetIndex(), "");
    GridCell::RemoveRole();
    SetHandlerNode(1, true);
}

void KeepSlot::OnClicked() {
    if (const std::shared_ptr<RoleEntity> role = GetRole()) BoardLinks::Post(BoardEventIds::RoleInfoRequested, role);
}

}  // namespace quillfen
