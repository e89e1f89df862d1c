/*
 * Relays pointer events in two steps: FindTargetBelow picks a node under the pointer, then Relay
 * decides whether that node or a remembered one receives the event. Press and begin-drag store
 * their target in pressTarget_ and dragTarget_; release, drag and end-drag go to the stored node
 * even when the pointer has moved off it. A click needs both searches to agree, and clears the
 * press.
 */
#include "ui/widgets/EventThroughView.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace quillfen {
namespace {

constexpr std::string_view kChannel = "ui";

// A null target, such as a drag with no stored object, drops the event.
void Send(engine::Node* target, engine::PointerEventData& data, engine::PointerEventKind kind) {
    if (target) engine::ExecuteEvents::Execute(target, data, kind);
}

// Null becomes an empty handle, so storing a press over nothing also forgets the previous target.
engine::NodeHandle HandleOf(engine::Node* node) {
    return node ? node->Handle() : engine::NodeHandle();
}

}  // namespace

engine::Node* EventThroughView::FindTargetBelow(engine::PointerEventKind kind, engine::PointerEventData& data) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::Node* node = hit.GetNode();
        // Only the hit object itself is tested: a pass-through view's children still take events.
        if (!node || node->GetComponent<EventThroughView>()) continue;
        // A hit on a label inside a button gives the button when that handles the kind; with no
        // handler up the chain the label itself is returned.
        engine::Node* handler = engine::ExecuteEvents::GetEventHandler(node, kind);
        return handler ? handler : node;
    }
    return nullptr;
}

void EventThroughView::Relay(engine::PointerEventData& data, engine::PointerEventKind kind, engine::Node* target,
                             ThroughEventType type) {
    switch (type) {
        case ThroughEventType::OnPointerDown:
            Send(target, data, kind);
            pressTarget_ = HandleOf(target);
            break;
        // The press target stays set after the release, because the click that follows is compared
        // with it.
        case ThroughEventType::OnPointerUp:
            Send(pressTarget_.Get(), data, kind);
            break;
        case ThroughEventType::OnPointerClick: {
            engine::Node* press = pressTarget_.Get();
            // Pressing one button and releasing over another sends no click; neither does a click
            // arriving while a drag target is held.
            if (press && press == target && !dragTarget_.Get()) Send(press, data, kind);
            pressTarget_ = {};
            break;
        }
        case ThroughEventType::OnInitializePotentialDrag:
            Send(target, data, kind);
            break;
        case ThroughEventType::OnBeginDrag:
            // A second begin is ignored until the end clears the target, so the running drag keeps
            // its object.
            if (dragTarget_.Get()) break;
            Send(target, data, kind);
            dragTarget_ = HandleOf(target);
            break;
        case ThroughEventType::OnDrag:
            Send(dragTarget_.Get(), data, kind);
            break;
        case ThroughEventType::OnEndDrag:
            Send(dragTarget_.Get(), data, kind);
            dragTarget_ = {};
            break;
        // Scroll and drop are not relayed.
        default:
            break;
    }
}

void EventThroughView::OnPointerDown(engine::PointerEventData& data) {
    engine::Log::Debug(kChannel, "OnPointerDown");
    Relay(data, engine::PointerEventKind::Down, FindTargetBelow(engine::PointerEventKind::Down, data),
          ThroughEventType::OnPointerDown);
}

void EventThroughView::OnPointerUp(engine::PointerEventData& data) {
    engine::Log::Debug(kChannel, "OnPointerUp");
    Relay(data, engine::PointerEventKind::Up, FindTargetBelow(engine::PointerEventKind::Up, data),
          ThroughEventType::OnPointerUp);
}

void EventThroughView::OnPointerClick(engine::PointerEventData& data) {
    engine::Node* target = FindTargetBelow(engine::PointerEventKind::Click, data);
    // An unset filter lets the click through; the test also avoids calling an empty std::function,
    // which throws.
    if (!PointerClick || PointerClick(target, data)) {
        Relay(data, engine::PointerEventKind::Click, target, ThroughEventType::OnPointerClick);
    }
    engine::Log::Debug(kChannel, "OnPointerClick");
}

void EventThroughView::OnInitializePotentialDrag(engine::PointerEventData& data) {
    engine::Log::Debug(kChannel, "OnInitializePotentialDrag");
    Relay(data, engine::PointerEventKind::InitializePotentialDrag,
          FindTargetBelow(engine::PointerEventKind::InitializePotentialDrag, data),
          ThroughEventType::OnInitializePotentialDrag);
}

void EventThroughView::OnBeginDrag(engine::PointerEventData& data) {
    engine::Log::Debug(kChannel, "OnBeginDrag");
    Relay(data, engine::PointerEventKind::BeginDrag, FindTargetBelow(engine::PointerEventKind::BeginDrag, data),
          ThroughEventType::OnBeginDrag);
}

// The node found here is not used: Relay sends moves to the object that began the drag.
void EventThroughView::OnDrag(engine::PointerEventData& data) {
    Relay(data, engine::PointerEventKind::Drag, FindTargetBelow(engine::PointerEventKind::Drag, data),
          ThroughEventType::OnDrag);
}

void EventThroughView::OnEndDrag(engine::PointerEventData& data) {
    engine::Log::Debug(kChannel, "OnEndDrag");
    // The drag handler's search, as a drag's end goes where its moves went.
    engine::Node* target = FindTargetBelow(engine::PointerEventKind::Drag, data);
    if (!PointerDrag || PointerDrag(target, data)) {
        Relay(data, engine::PointerEventKind::EndDrag, target, ThroughEventType::OnEndDrag);
    }
}

}  // namespace quillfen
