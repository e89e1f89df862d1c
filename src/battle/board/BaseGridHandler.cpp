#include "battle/board/BaseGridHandler.h"

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/board/RoleHandler.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen {

engine::Node* BaseGridHandler::GetNode(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= Nodes.size()) return nullptr;
    return Nodes[static_cast<std::size_t>(i)].Get();
}

BaseGridHandler* BaseGridHandler::FindDropTarget(const engine::PointerEventData& data) const {
    engine::Node* top = data.pointerCurrentRaycast.GetNode();
    // The handler is the hit object's or its nearest parent's: a bench card lies over its cell and is part of it,
    // so a drop on the card lands on the card's cell.
    BaseGridHandler* handler = nullptr;
    for (engine::Node* at = top; at && !handler; at = at->Parent()) handler = at->GetComponent<BaseGridHandler>();
    if (!handler || handler == this) return nullptr;
    auto* roleHandler = dynamic_cast<RoleHandler*>(handler);
    if (!roleHandler) return handler;

    // A drop on a role's picture lands on the cell the role stands on (its picture rises over the cells
    // behind it, so the hit below it is another cell).
    if (const std::shared_ptr<RoleEntity> role = roleHandler->CurRole()) {
        if (GridCell* cell = GridCell::Of(*role)) {
            BaseGridHandler* own = cell->GetHandler();
            return own == this ? nullptr : own;
        }
    }

    // A role on no cell: the cell is the first hit below it that carries a cell handler.
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::Node* node = hit.GetNode();
        BaseGridHandler* below = node ? node->GetComponent<BaseGridHandler>() : nullptr;
        if (below && !dynamic_cast<RoleHandler*>(below)) return below;
    }
    return nullptr;
}

bool BaseGridHandler::AcceptsTarget(const BaseGridHandler* target, BattlePhase phase) {
    return target && (phase == BattlePhase::Preparing || dynamic_cast<const KeepGridHandler*>(target));
}

void BaseGridHandler::UpdateHover(BaseGridHandler* target, bool valid) {
    if (!valid) {
        hoverHandler = nullptr;
        BoardLinks::Post(BoardEventIds::CellHoverCleared);
        return;
    }
    if (hoverHandler.Get() == target) return;
    hoverHandler = target;
    if (GridCell* cell = target->Grid()) cell->ShowHighlight();
}

void BaseGridHandler::OnBeginDrag(engine::PointerEventData& /*data*/) {
    if (!grid || !grid->GetRole()) {
        dragging = false;
        return;
    }
    dragTime = 0.0f;
    hoverHandler = nullptr;
    dragging = true;
    dragPhase = BoardLinks::Phase();
    if (dragPhase == BattlePhase::Preparing) BoardLinks::Post(BoardEventIds::RoleDragStarted, grid->GetRole());
}

void BaseGridHandler::OnDrag(engine::PointerEventData& data) {
    const BattlePhase phase = BoardLinks::Phase();
    if (!dragging || dragPhase != phase) return;
    dragTime += engine::Time::DeltaTime();
    BaseGridHandler* target = FindDropTarget(data);
    UpdateHover(target, AcceptsTarget(target, phase));
}

void BaseGridHandler::OnEndDrag(engine::PointerEventData& data) {
    const bool wasDragging = dragging;
    dragTime = 0.0f;
    if (!wasDragging) return;
    BaseGridHandler* target = FindDropTarget(data);
    if (!AcceptsTarget(target, BoardLinks::Phase()) && BoardLinks::Phase() != BattlePhase::Preparing) {
        dragging = false;
        hoverHandler = nullptr;
        return;
    }
    if (target && target->Grid() && target->Grid() != grid) target->Grid()->MoveFrom(*grid);
    BoardLinks::Post(BoardEventIds::RoleDropped);
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    dragging = false;
    hoverHandler = nullptr;
}

void BaseGridHandler::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (dragTime <= CLICK_TIME && grid) grid->OnClicked();
}

}  // namespace quillfen
