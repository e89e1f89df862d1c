// The pointer handler of a board cell, a bench cell, the sell area or a role's
// model: a scene component that the event system calls on click, begin drag,
// drag and end drag. It keeps the state of a drag from its cell, finds the cell
// handler under the pointer (looking past role models), lights the hovered cell
// once per change, drops the role on the target cell (GridCell::MoveFrom) and
// turns a short press into a tap (GridCell::OnClicked). It posts the drag
// events; what the markers, the sell area and the drag arrow show is up to
// their listeners.
//
// Owned by its scene object. Bound to its cell by GridCell::BindHandler (a
// RoleHandler never is). Subclasses: ModelGridHandler (board cells),
// SellGridHandler, KeepGridHandler (bench cells), RoleHandler (role models).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/world/BattlePhase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class GridCell;

class BaseGridHandler : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Seconds of summed drag time after which a release still counts as a tap.
    static constexpr float CLICK_TIME = 0.5f;

    std::string_view TypeName() const override { return "BaseGridHandler"; }

    GridCell* Grid() const { return grid; }
    void SetGrid(GridCell* cell) { grid = cell; }
    // The cell's markers (scene data): 0 the hover highlight, 1 the placement marker.
    std::vector<engine::NodeHandle> Nodes;
    using engine::Component::GetNode;
    // Marker i, or null when there is none (or it is gone).
    engine::Node* GetNode(int i) const;
    // Where a role card shown for this cell is parented.
    virtual engine::Node* GetCardNode() { return NodePtr(); }

    // The cell handler under the pointer (past a role's model), or null.
    BaseGridHandler* FindDropTarget(const engine::PointerEventData& data) const;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    // A drop target outside the preparing phase must be a bench handler.
    static bool AcceptsTarget(const BaseGridHandler* target, BattlePhase phase);
    // Lights the target's cell when it differs from the last one; clears every
    // highlight when there is no valid target.
    void UpdateHover(BaseGridHandler* target, bool valid);

    bool dragging = false;
    float dragTime = 0.0f;
    engine::ComponentRef<BaseGridHandler> hoverHandler;
    BattlePhase dragPhase = BattlePhase::Preparing;

private:
    GridCell* grid = nullptr;
};

}  // namespace quillfen
