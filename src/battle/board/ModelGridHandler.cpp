/*
 * Narrows the base pointer handling by battle phase and by side. Drag start checks both, while
 * drag end checks only the side, so a drag cut short by a phase change still posts
 * DragGestureEnded.
 */
#include "battle/board/ModelGridHandler.h"

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/EnemyBoardSlot.h"
#include "battle/world/BattleWorld.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void ModelGridHandler::BindReferences(engine::PrefabReferences& references) {
    Nodes.resize(2);
    references.Bind("Nodes0", Nodes[0]);
    references.Bind("Nodes1", Nodes[1]);
}

bool ModelGridHandler::OnEnemyCell() const {
    // An unbound handler has a null Grid, the cast then gives null, and the cell counts as not an
    // enemy one.
    return dynamic_cast<const EnemyBoardSlot*>(Grid()) != nullptr;
}

void ModelGridHandler::OnBeginDrag(engine::PointerEventData& data) {
    if (BoardLinks::Phase() != BattlePhase::Preparing || OnEnemyCell()) return;
    BaseGridHandler::OnBeginDrag(data);
    if (dragging) BoardLinks::Post(BoardEventIds::DragGestureStarted, false, GetNode().Position());
}

void ModelGridHandler::OnDrag(engine::PointerEventData& data) {
    BaseGridHandler::OnDrag(data);
    // The base handles this event first; the cleared flag takes effect from the next one.
    if (BoardLinks::Phase() != BattlePhase::Preparing) dragging = false;
}

void ModelGridHandler::OnEndDrag(engine::PointerEventData& data) {
    if (OnEnemyCell()) return;
    BaseGridHandler::OnEndDrag(data);
    BoardLinks::Post(BoardEventIds::DragGestureEnded);
}

void ModelGridHandler::OnPointerClick(engine::PointerEventData& data) {
    if (BoardLinks::Phase() == BattlePhase::Preparing) BaseGridHandler::OnPointerClick(data);
}

}  // namespace quillfen
