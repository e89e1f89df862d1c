// KeepGridsUI: the bench bar of the battle screen. Its children are the
// handlers of the eight bench cells; opening the bar binds each to its bench
// cell on the board. The row shows only the cells that hold a role, in child
// order (the template's layout component fans them out as a hand); the empty
// ones wait out of sight in a cache. While a role is dragged
// from the board, the empty cells come back into the row with their drop
// markers, spread to both sides, so the role can be dropped on one; the drag's
// end parks them again. The bar is also the parent of every role card while
// it is open (the battle asks its screens for a card), and shows how many
// bench cells hold a role ("3/8").
//
// What a drop does belongs to the cells and their handlers; the bar only
// arranges them. The arrangement runs every frame while no drag runs.
//
// Template references: "keepGridsParent" (the row, holding the eight handler
// objects in cell order), "keepGridsCache" (hidden), "cardsNum".
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class KeepGridHandler;
class RoleEntity;

class KeepGridsUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "KeepGridsUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void Update(float deltaSeconds) override;

    void OnDragStarted(const EventArgs& args);
    void OnDragEnded(const EventArgs& args);
    // Packs the occupied cells into the row, parks the empty ones, redraws the count.
    void ArrangeCells();

    bool IsDragging() const { return dragging; }
    // A copy of "Prefab/UI/Role_Card" filled for the role, under the bar at the position; empty when it fails.
    engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position);

    engine::NodeHandle keepGridsParent;
    engine::NodeHandle keepGridsCache;
    engine::ComponentRef<engine::Text> cardsNum;

private:
    static bool HoldsRole(const engine::Node& handlerNode);
    static void ShowDropMarker(const engine::Node& handlerNode, bool shown);

    bool dragging = false;
};

}  // namespace quillfen
