// The event-centre keys that the board's cells, drag handlers and listeners
// share, with the argument arrays each carries. The keys are opaque: they mean
// nothing to the event centre and are used exactly as written. The refusal key
// (a drop on a full bench) is the core's EventIds::Refused, and a role's card
// announces itself under RoleEventKeys::CardPlaced.
#pragma once

#include <functional>
#include <string_view>

#include "battle/role/RoleEventKeys.h"
#include "core/EventCenter.h"

namespace quillfen {

class GridCell;

// The completion of a card flight, run once by the effect layer when the card arrives.
using CardFlightDone = std::function<void()>;

class BoardEventIds {
public:
    // Fly a role's card to a cell: [0] the card (engine::NodeHandle), [1] the target
    // (GridCell*), [2] the completion (CardFlightDone), to be run once when the card arrives.
    static constexpr EventKey<engine::NodeHandle, GridCell*, CardFlightDone> RoleCardFlyRequested{"63f148ba199371338b4b5e0553d7d8e2"};
    // A role was placed and spawned on the board: [0] the role (std::shared_ptr<RoleEntity>).
    static constexpr EventKey<std::shared_ptr<RoleEntity>> BoardRoleSpawned{"23ef32547b5360fb66b8ee4ff759f0dd"};
    // A role was taken off the board: [0] the role (std::shared_ptr<RoleEntity>).
    static constexpr EventKey<std::shared_ptr<RoleEntity>> BoardRoleRemoved{"1ed328374a2daf2078414316b9b5f08b"};
    // Show a HUD item: [0] HudItemKind, [1] the role's logic transform (LogicTransformLerp*),
    // [2] the payload (std::shared_ptr<RoleEntity>); the role's pop-ups use the same key.
    static constexpr EventKey<HudItemKind, LogicTransformLerp*, HudPayload> HudItemRequested = RoleEventKeys::HudPopup;
    // The number of the player's roles on the board may have changed; no arguments.
    static constexpr EventKey<> BoardCountChanged{"92db10a1bb2dd2b13eb4e9eb4ac28a3d"};
    // Show a role's details: [0] the role (std::shared_ptr<RoleEntity>).
    static constexpr EventKey<std::shared_ptr<RoleEntity>> RoleInfoRequested{"221bd5746b371c0077f6bfec28471f44"};
    // Every cell's hover marker goes off; no arguments.
    static constexpr EventKey<> CellHoverCleared{"17515b07a331d930a178541c55e46084"};
    // A drag of a role began while preparing: [0] the role (std::shared_ptr<RoleEntity>).
    static constexpr EventKey<std::shared_ptr<RoleEntity>> RoleDragStarted{"7ba2c9270f68b6e960bfa2b9264a4628"};
    // The drop of a role drag is done (or a drag was cancelled); no arguments.
    static constexpr EventKey<> RoleDropped{"f68f24e7a869719195c24d57cec1dc67"};
    // A drag gesture began: [0] bool: it comes from the bench, [1] where the drag arrow
    // starts (engine::Vector3; an interface point for the bench, a world point otherwise).
    static constexpr EventKey<bool, engine::Vector3> DragGestureStarted{"d71fecd8ceb48e276bb0160da277c45c"};
    // A drag gesture ended; no arguments.
    static constexpr EventKey<> DragGestureEnded{"b08003ad22e42f45d08d5a0a8ba1d31e"};
};

}  // namespace quillfen
