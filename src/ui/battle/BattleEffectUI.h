// BattleEffectUI: the effect overlay of the battle scene, a screen without
// controls over the board. It draws the drag arrow from where the drag of a
// role began to the pointer, places newly made role cards over points of the
// board or the bench, and flies a card onto a cell: onto a bench cell, where
// the card stays under the cell's card node, or onto a board cell or the sell
// cell, where it fades out; when a flight ends the cell's own completion runs
// (it spawns the role, keeps it on the bench or sells it).
//
// Flights advance with the battle's fixed logic steps, not with frame time:
// a card lands after the same number of logic steps at any frame rate, so the
// moment its role reaches the board (and with it the fight) never depends on
// the frame rate. Outside a running battle they advance on frame time cut into
// steps of the same length.
//
// Opened when the battle scene is created and closed with it; the round
// bridge hands it the card requests (PositionCard / MoveCard open it when it
// is not open). A flight still running when the screen closes lands at once
// while the battle goes on, so no placing is lost.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "core/EventCenter.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class GridCell;
class UIArrow;

class BattleEffectUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "BattleEffectUI";
    static constexpr std::string_view ArrowPath = "Prefab/UI/UIArrow";
    static constexpr std::string_view CardArrivedSound = "UI_CardArrived";
    static constexpr float CardArrivedCooldown = 0.2f;
    // A board point's arrow starts this far above it, in battle-world units.
    static constexpr float ArrowLift = 0.8f;
    static constexpr float FlightSeconds = 0.3f;
    static constexpr float StepSeconds = 0.033f;

    std::string_view TypeName() const override { return ClassName; }
    void OnOpen() override;
    void OnClose() override;
    void Update(float deltaSeconds) override;

    void ShowDragArrow(bool isUi, engine::Vector3 position);
    void HideDragArrow();
    void CancelDrag();

    // Places a card at a position: a UI-space world position as it is, a battle-world one over its board point.
    void PositonRoleCard(engine::NodeHandle card, engine::Vector3 position, bool isUiPosition);
    // Flies a card onto a cell, then runs onDone (may be empty). A running flight of the same card stops where
    // it is and never completes.
    void MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone);

    // The open overlay, opened first when it is not: what the round bridge's card requests go through.
    static void PositionCard(engine::NodeHandle card, engine::Vector3 position, bool isUiPosition);
    static void MoveCard(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone);

    UIArrow* Arrow() const;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    struct Flight {
        engine::NodeHandle card;
        std::weak_ptr<GridCell> cell;
        CardFlightDone onDone;
        bool toBench = false;
        engine::Vector3 startLocal{};
        engine::Quaternion startRotation{};
        engine::Vector3 startWorld{};
        engine::Vector3 target{};
        engine::ComponentRef<engine::CanvasGroup> group;
        float startAlpha = 1.0f;
        int startStep = 0;
    };

    // The step count flights are timed by: the battle's logic steps while one runs.
    int CurrentStep() const;
    static void Apply(const Flight& flight, float seconds);
    // Lands the flights that are due (all of them when `all`), then runs their completions.
    void LandFlights(bool all);
    engine::Vector3 OverlayWorld(engine::Vector3 battlePosition) const;

    engine::ComponentRef<UIArrow> arrow;
    std::vector<Flight> flights;
    int ownSteps = 0;
    float ownClock = 0.0f;
};

}  // namespace quillfen
