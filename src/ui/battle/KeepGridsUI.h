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
// The hand has two places: as the template puts it while the shop is open
// (the board then stands small beside it), and the place of "fightPlace" (its
// anchored position and scale) while the shop is closed, where the board seen
// from the camera's usual eye stands larger. It follows the shop each frame, as
// the battle scene's camera does; the cells and their roles go with it.
//
// Template references: "keepGridsParent" (the row, holding the eight handler
// objects in cell order), "keepGridsCache" (hidden), "cardsNum", "bench" (the
// hand with its row, cache and count), "fightPlace" (an empty rectangle).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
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

    void OnDragStarted(bool fromBench, engine::Vector3 from);
    void OnDragEnded();
    // Packs the occupied cells into the row, parks the empty ones, redraws the count.
    void ArrangeCells();
    // Puts the hand where it stands with the shop open or closed.
    void PlaceBench(bool shopOpen);

    // A copy of "Prefab/UI/Role_Card" filled for the role, under the bar at the position; empty when it fails.
    engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position);

    engine::NodeHandle keepGridsParent;
    engine::NodeHandle keepGridsCache;
    engine::ComponentRef<engine::Text> cardsNum;
    engine::ComponentRef<engine::RectTransform> bench;
    engine::ComponentRef<engine::RectTransform> fightPlace;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    bool HoldsRole(const engine::Node& handlerNode) const;
    void ShowDropMarker(const engine::Node& handlerNode, bool shown) const;
    // The node's cell handler, as GetComponent finds it: the one found before while it is still alive on that
    // node (a live component stays the first of its type on its node, since later ones come after it), else
    // looked for again. The arrangement asks every frame for each cell, and a search casts every component.
    KeepGridHandler* HandlerOf(const engine::Node& handlerNode) const;

    bool dragging = false;
    // The hand's place with the shop open, as the template gives it.
    engine::Vector2 shopPosition_;
    engine::Vector3 shopScale_{1, 1, 1};
    bool shopPlaceKept_ = false;
    mutable std::vector<std::pair<const engine::Node*, engine::ComponentRef<KeepGridHandler>>> handlers_;
};

}  // namespace quillfen
