/*
 * Turns pointer input on a role's model into board drags and requests for details. Setup binds the
 * role; the drag methods then share dragTime, dragging, dragPhase and hoverHandler from start to
 * drop. The drop is carried out by the target cell's MoveFrom, with the cell the role stands on as
 * its source.
 */
#include "battle/board/RoleHandler.h"

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"

namespace quillfen {

void RoleHandler::Setup(const std::shared_ptr<RoleEntity>& role) {
    curRole = role;
    // A node that already has a BoxCollider keeps it, so binding again adds no second one.
    if (role && NodePtr() && !GetNode().GetComponent<engine::BoxCollider>())
        GetNode().AddComponent<engine::BoxCollider>(HitBoxSize, HitBoxCenter);
}

void RoleHandler::OnBeginDrag(engine::PointerEventData& /*data*/) {
    const std::shared_ptr<RoleEntity> role = CurRole();
    const BattlePhase phase = BoardLinks::Phase();
    if (!role || role->GetCamp() != Camp::Player || phase != BattlePhase::Preparing) return;
    dragTime = 0.0f;
    dragging = true;
    hoverHandler = nullptr;
    // Kept so that OnDrag can notice that the phase has changed since the drag began.
    dragPhase = phase;
    BoardLinks::Post(BoardEventIds::RoleDragStarted, role);
    // The effect layer raises every point that does not come from the bench by 0.8,
    // so the arrow of a role drag starts at the model itself.
    BoardLinks::Post(BoardEventIds::DragGestureStarted, false, GetNode().Position() - engine::Vector3::Up() * 0.8f);
}

void RoleHandler::OnDrag(engine::PointerEventData& data) {
    const BattlePhase phase = BoardLinks::Phase();
    // A phase change cancels the drag silently here; OnEndDrag then skips the drop but still posts
    // DragGestureEnded.
    if (!dragging || dragPhase != phase) {
        dragTime = 0.0f;
        dragging = false;
        return;
    }
    dragTime += engine::Time::DeltaTime();
    BaseGridHandler* target = FindDropTarget(data);
    UpdateHover(target, AcceptsTarget(target, phase));
}

void RoleHandler::OnEndDrag(engine::PointerEventData& data) {
    const bool wasDragging = dragging;
    dragTime = 0.0f;
    if (wasDragging) {
        BaseGridHandler* target = FindDropTarget(data);
        const BattlePhase phase = BoardLinks::Phase();
        dragging = false;
        // While preparing, an unaccepted target does not return here, so RoleDropped and
        // CellHoverCleared still go out. In other phases only DragGestureEnded is posted.
        if (!AcceptsTarget(target, phase) && phase != BattlePhase::Preparing) {
            hoverHandler = nullptr;
            BoardLinks::Post(BoardEventIds::DragGestureEnded);
            return;
        }
        const std::shared_ptr<RoleEntity> role = CurRole();
        GridCell* source = role ? GridCell::Of(*role) : nullptr;
        // A drop on the role's own cell, or on a handler without a cell, moves nothing.
        if (target && source && target->Grid() && target->Grid() != source) target->Grid()->MoveFrom(*source);
        BoardLinks::Post(BoardEventIds::RoleDropped);
        BoardLinks::Post(BoardEventIds::CellHoverCleared);
        hoverHandler = nullptr;
    }
    BoardLinks::Post(BoardEventIds::DragGestureEnded);
}

void RoleHandler::OnPointerClick(engine::PointerEventData& /*data*/) {
    const std::shared_ptr<RoleEntity> role = CurRole();
    // A drag time above CLICK_TIME suppresses the request; a time equal to it still counts as a
    // tap.
    if (dragTime <= CLICK_TIME && role) BoardLinks::Post(BoardEventIds::RoleInfoRequested, role);
}

}  // namespace quillfen
