/*
 * Draws two things over the battle: the arrow that follows the pointer during a drag, and role
 * cards flying to a cell. Board events show and hide the arrow, while callers hand cards in
 * through the static PositionCard and MoveCard, which open the overlay when it is closed. Each
 * flight keeps its start pose and start step; Update works out its place from the steps passed
 * since, and LandFlights ends it and runs its completion. The steps come from the battle while one
 * runs, else from a clock of the overlay's own.
 */
#include "ui/battle/BattleEffectUI.h"

#include <cmath>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "battle/board/BaseGridHandler.h"
#include "battle/board/GridCell.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventIds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {
namespace {

// The tweening library's default curve, so the flights move as its tweens do.
float Ease(float t) {
    return engine::Easing::Evaluate(engine::Ease::OutQuad, t);
}

bool BattleRunning() {
    const BattleMono* battle = BattleMono::Instance();
    return battle && !battle->IsDestroyed();
}

}  // namespace

void BattleEffectUI::OnOpen() {
    UIBase::OnOpen();
    ownSteps = 0;
    ownClock = 0.0f;
    // Added in this order when the overlay opens and removed in the same order when it closes.
    listeners_.Add(BoardEventIds::DragGestureStarted, this, &BattleEffectUI::ShowDragArrow);
    listeners_.Add(BoardEventIds::DragGestureEnded, this, &BattleEffectUI::HideDragArrow);
    listeners_.Add(EventIds::FightCountdown, this, &BattleEffectUI::CancelDrag);
    listeners_.Add(RoundEventKeys::RoundWaitStarted, this, &BattleEffectUI::CancelDrag);
}

void BattleEffectUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
    // While the battle goes on, a card on its way still finishes its placing;
    // with the battle scene going, its cells go too.
    if (BattleRunning()) {
        // Lands every flight whatever its time, so each `onDone` runs; clearing the list drops
        // them uncalled.
        LandFlights(true);
    } else {
        flights.clear();
    }
}

UIArrow* BattleEffectUI::Arrow() const {
    return arrow.Get();
}

// Flights are timed in whole steps of this count, so in a battle they advance only as its logic
// frames do.
int BattleEffectUI::CurrentStep() const {
    return BattleRunning() ? BattleRuntime::GetLogicFrameCount() : ownSteps;
}

void BattleEffectUI::Update(float deltaSeconds) {
    if (!BattleRunning()) {
        ownClock += deltaSeconds;
        // A long frame can hold several steps: 2.5 steps' worth of time counts 2 and carries the
        // half over to the next frame.
        while (ownClock >= StepSeconds) {
            ownClock -= StepSeconds;
            ++ownSteps;
        }
    }
    // Done before the arrow, whose early return would otherwise leave the flights standing
    // whenever no arrow is shown.
    if (!flights.empty()) LandFlights(false);

    UIArrow* shown = arrow.Get();
    engine::Node* frame = Frame();
    if (!shown || !frame || !shown->IsActiveAndEnabled()) return;
    const engine::RectTransform* rect = engine::RectTransform::Of(frame);
    engine::Vector2 local{0.0f, 0.0f};
    if (!rect ||
        !engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, engine::Input::MousePosition(), local)) {
        local = {0.0f, 0.0f};
    }
    shown->SetEnd({local.x, local.y, 0.0f});
}

void BattleEffectUI::ShowDragArrow(bool isUi, engine::Vector3 position) {
    engine::Node* frame = Frame();
    if (!frame) return;
    // The arrow is made on the first drag and then only switched on and off; a failed load is
    // tried again at the next drag.
    if (!arrow) {
        engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(ArrowPath);
        UIArrow* made = copy ? copy->GetComponent<UIArrow>() : nullptr;
        if (!made) {
            engine::Log::Error("ui", "No drag arrow at " + std::string(ArrowPath));
            return;
        }
        engine::Node* node = frame->AddChild(std::move(copy), true);
        node->SetLocalScale({1, 1, 1});
        arrow = made;
    }
    UIArrow* shown = arrow.Get();
    shown->GetNode().SetActive(true);
    // A UI start is already a world position on the canvas side and only changes space; a battle
    // start is raised by ArrowLift and projected onto the canvas.
    if (isUi) {
        shown->SetStart(frame->InverseTransformPoint(position));
    } else {
        const engine::RectTransform* rect = engine::RectTransform::Of(frame);
        const engine::Vector2 p =
            rect ? WorldToCanvas::WorldToCanvasPoint(*rect, position + engine::Vector3{0, ArrowLift, 0})
                 : engine::Vector2{0, 0};
        shown->SetStart({p.x, p.y, 0.0f});
    }
}

void BattleEffectUI::HideDragArrow() {
    if (UIArrow* shown = arrow.Get()) shown->GetNode().SetActive(false);
}

void BattleEffectUI::CancelDrag() {
    UIArrow* shown = arrow.Get();
    // The test is for an arrow made, not shown: a hidden one still sends both events.
    if (!shown) return;
    shown->GetNode().SetActive(false);
    EventCenter::Instance().Publish(BoardEventIds::RoleDropped);
    EventCenter::Instance().Publish(BoardEventIds::CellHoverCleared);
}

// Goes from battle space to the canvas point, then to the world position of that point on the
// overlay, where cards can be placed; without a rect the input comes back unchanged.
engine::Vector3 BattleEffectUI::OverlayWorld(engine::Vector3 battlePosition) const {
    engine::Node* frame = Frame();
    const engine::RectTransform* rect = engine::RectTransform::Of(frame);
    if (!rect) return battlePosition;
    const engine::Vector2 p = WorldToCanvas::WorldToCanvasPoint(*rect, battlePosition);
    return frame->TransformPoint({p.x, p.y, 0.0f});
}

void BattleEffectUI::PositonRoleCard(engine::NodeHandle card, engine::Vector3 position, bool isUiPosition) {
    engine::Node* node = card.Get();
    if (!node) return;
    node->SetPosition(isUiPosition ? position : OverlayWorld(position));
    node->SetLocalScale({1, 1, 1});
}

void BattleEffectUI::MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) {
    engine::Node* node = card.Get();
    BaseGridHandler* handler = cell ? cell->GetHandler() : nullptr;
    engine::Node* frame = Frame();
    if (!node || !cell || !handler || !frame) {
        // Nothing to fly: the placing still has to finish.
        engine::Log::Warning("ui", "A card flight without its card, cell or overlay; it lands at once");
        if (onDone) onDone();
        return;
    }
    // A second flight of the same card starts where the first one left it; the first never completes.
    std::erase_if(flights, [node](const Flight& f) { return f.card.Get() == node; });
    // A tween left on the node would go on writing the pose that the flight now sets.
    engine::TweenManager::Shared().KillTarget(*node);

    Flight flight;
    flight.card = card;
    flight.cell = cell->weak_from_this();
    flight.onDone = std::move(onDone);
    flight.toBench = cell->GetKind() == CellKind::keep;
    engine::Node* parent = frame;
    // A bench card flies in its cell's own space, so its goal is simply the local origin; a board
    // card stays on the overlay and heads for a world point fixed here.
    if (flight.toBench) {
        parent = handler->GetCardNode();
        if (!parent) parent = &handler->GetNode();
    } else {
        flight.target = OverlayWorld(handler->GetNode().Position());
    }
    node->SetParent(parent, true);
    node->SetLocalScale({1, 1, 1});
    engine::CanvasGroup* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) group = node->AddComponent<engine::CanvasGroup>();
    // A card on its way to a board cell only pictures the role going there: the role already stands on
    // the cell, so the pointer passes through the card to the board below (to drag that role on, or to
    // drop another on the cells it flies over). A bench card takes the pointer again.
    group->SetBlocksRaycasts(flight.toBench);
    flight.group = group;
    flight.startAlpha = group->Alpha();
    // Read after SetParent, because the local pose is relative to the new parent.
    flight.startLocal = node->LocalPosition();
    flight.startRotation = node->LocalRotation();
    flight.startWorld = node->Position();
    flight.startStep = CurrentStep();
    flights.push_back(std::move(flight));
}

void BattleEffectUI::Apply(const Flight& flight, float t) {
    engine::Node* node = flight.card.Get();
    if (!node) return;
    if (flight.toBench) {
        const engine::Vector3 lifted{0, 1, 0};
        node->SetLocalPosition(t < 0.2f ? engine::Vector3::Lerp(flight.startLocal, lifted, Ease(t / 0.2f))
                                        : engine::Vector3::Lerp(lifted, engine::Vector3{}, Ease((t - 0.2f) / 0.1f)));
        node->SetLocalRotation(
            engine::Quaternion::Slerp(flight.startRotation, engine::Quaternion::Identity(), Ease(t / FlightSeconds)));
        return;
    }
    const engine::Vector3 lifted = flight.startWorld + engine::Vector3{0, 1, 0};
    node->SetPosition(t < 0.1f ? engine::Vector3::Lerp(flight.startWorld, lifted, Ease(t / 0.1f))
                               : engine::Vector3::Lerp(lifted, flight.target, Ease((t - 0.1f) / 0.2f)));
    if (engine::CanvasGroup* group = flight.group.Get()) {
        group->SetAlpha(t < 0.2f ? flight.startAlpha
                                 : flight.startAlpha + (0.0f - flight.startAlpha) * Ease((t - 0.2f) / 0.1f));
    }
}

void BattleEffectUI::LandFlights(bool all) {
    const int now = CurrentStep();
    // Landed flights leave the member list before their completions run, so an `onDone` that adds
    // to `flights` cannot upset the loop over it.
    std::vector<Flight> landed;
    for (auto it = flights.begin(); it != flights.end();) {
        const float t = static_cast<float>(now - it->startStep) * StepSeconds;
        // The small margin absorbs float rounding; without it a flight could last one step too
        // long.
        if (all || t >= FlightSeconds - 1e-4f) {
            Apply(*it, FlightSeconds);
            landed.push_back(std::move(*it));
            it = flights.erase(it);
        } else {
            // The step count can switch clocks and read lower than the start step; the clamp then
            // holds the card at its start pose.
            Apply(*it, std::max(t, 0.0f));
            ++it;
        }
    }
    // Completions last: one may start another flight.
    for (Flight& flight : landed) {
        if (flight.onDone) flight.onDone();
        if (flight.toBench) BattleRuntime::PlaySoundWithCooldown(CardArrivedSound, CardArrivedCooldown);
    }
}

void BattleEffectUI::PositionCard(engine::NodeHandle card, engine::Vector3 position, bool isUiPosition) {
    BattleEffectUI* layer =
        UIManager::IsOpen<BattleEffectUI>() ? UIManager::Get<BattleEffectUI>() : UIManager::Open<BattleEffectUI>();
    if (layer) layer->PositonRoleCard(std::move(card), position, isUiPosition);
}

// Without a layer the completion still runs, at once, so the caller's placing can finish.
void BattleEffectUI::MoveCard(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) {
    BattleEffectUI* layer =
        UIManager::IsOpen<BattleEffectUI>() ? UIManager::Get<BattleEffectUI>() : UIManager::Open<BattleEffectUI>();
    if (layer) {
        layer->MoveRoleCardToGrid(std::move(card), cell, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

}  // namespace quillfen
