/*
 * Routes pointer, text and key input to the components that handle it. Each pointer id keeps its
 * state in pointers_ between events; OnPointerEvent refreshes that state, raycasts, then hands the
 * topmost hit to Press, MoveAndDrag or Release, with HandleEnterExit keeping the hover chain in
 * step. Press records which nodes own the press and the drag, and the later steps work from those
 * records. Text and edit keys skip the raycast and go to the selected node.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"

namespace quillfen::engine {
namespace {

struct Registry {
    std::vector<EventSystem*> systems;  // enabled ones; the last is current
    std::vector<BaseRaycaster*> raycasters;
};
// Built at the first call, so a raycaster can register before any event system exists.
Registry& R() {
    static Registry r;
    return r;
}

bool Inside(const Node* n, const Node& root) {
    return n && (n == &root || n->IsChildOf(&root));
}

template <class T>
Node* FindUp(Node* start) {
    for (Node* n = start; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return n;
        }
    }
    return nullptr;
}

template <class T, class F>
void CallOn(Node* node, F&& call) {
    if (!node) return;
    // Walks a copy, since a handler may add or remove components; the active check runs just
    // before each call, so a component disabled by an earlier handler is passed over.
    const auto comps = node->Components();
    for (const auto& c : comps) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<T*>(c.get())) {
            try {
                call(*h);
            } catch (const std::exception& e) {
                Log::Error("ui", std::string("handler threw on ") + node->Path() + ": " + e.what());
            }
        }
    }
}

}  // namespace

EventSystem::~EventSystem() {
    auto& s = R().systems;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    Input::ClearReceiver(this);
}

void EventSystem::OnEnable() {
    auto& s = R().systems;
    // Taking itself out first keeps a system in the list once and moves it to the end: with [A,
    // B], enabling A gives [B, A] and A is current.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
    Input::SetReceiver(this);
}

void EventSystem::OnDisable() {
    auto& s = R().systems;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    Input::ClearReceiver(this);
    if (!s.empty() && !Input::Receiver()) Input::SetReceiver(s.back());
    // Presses, drags and hovers are forgotten without further events; each pointer then starts as
    // new, with a zero delta.
    pointers_.clear();
}

EventSystem* EventSystem::Current() {
    return R().systems.empty() ? nullptr : R().systems.back();
}

void EventSystem::RegisterRaycaster(BaseRaycaster* raycaster) {
    auto& r = R().raycasters;
    if (std::find(r.begin(), r.end(), raycaster) == r.end()) r.push_back(raycaster);
}

void EventSystem::UnregisterRaycaster(BaseRaycaster* raycaster) {
    auto& r = R().raycasters;
    r.erase(std::remove(r.begin(), r.end(), raycaster), r.end());
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    const auto raycasters = R().raycasters;
    for (BaseRaycaster* r : raycasters) {
        if (!r->IsActiveAndEnabled()) continue;
        try {
            r->Raycast(data, results);
        } catch (const std::exception& e) {
            Log::Error("ui", std::string("raycaster threw: ") + e.what());
        }
    }
    // Records the order of arrival before sorting, as the last tie-break: of two hits equal in all
    // else, the one reported first stays on top.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // A later field counts when the earlier ones tie: at equal priority, sorting order 5 with
        // depth 1 beats sorting order 2 with depth 9.
        if (a.sortOrderPriority != b.sortOrderPriority) return a.sortOrderPriority > b.sortOrderPriority;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

Node* EventSystem::SendToNextBelow(PointerEventData& data, PointerEventKind kind, const Node& above) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    std::size_t start = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (Inside(hits[i].GetNode(), above)) {
            start = i + 1;
            break;
        }
    }
    for (std::size_t i = start; i < hits.size(); ++i) {
        Node* hit = hits[i].GetNode();
        // Hits of above can also lie further down: for cover, cover's label, button, start is 1,
        // the label is skipped here and the button is tried.
        if (!hit || Inside(hit, above)) continue;
        Node* target = ExecuteEvents::GetEventHandler(hit, kind);
        // The first hit outside above decides: if it leads to no handler, or back to above, deeper
        // hits are not tried.
        if (!target || Inside(target, above)) return nullptr;
        ExecuteEvents::Execute(target, data, kind);
        return target;
    }
    return nullptr;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedObject(Node* node) {
    Node* old = selected_.Get();
    if (old == node) return;
    // Changed before OnDeselect runs, so a handler that asks for the selection gets the new one.
    selected_ = node ? node->Handle() : NodeHandle();
    CallOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::BeginInputFrame() {
    Canvas::UpdateCanvases();
}

void EventSystem::OnPointerEvent(const PointerEvent& event) {
    auto [it, isNew] = pointers_.try_emplace(event.pointerId, PointerEventData(event.pointerId));
    PointerEventData& d = it->second;
    // Needs the previous position, so it comes before the assignment below. A pointer seen for the
    // first time has none and gets zero.
    d.delta = isNew ? Vector2{} : event.position - d.position;
    d.position = event.position;
    d.used = false;
    RaycastAll(d, d.raycastResults);
    d.pointerCurrentRaycast = d.raycastResults.empty() ? RaycastResult{} : d.raycastResults.front();
    Node* hit = d.pointerCurrentRaycast.GetNode();
    // Handlers may destroy what was hit, even at once; keep the chain alive while this event runs.
    std::vector<std::shared_ptr<Node>> keepAlive;
    for (Node* n = hit; n; n = n->Parent()) keepAlive.push_back(n->shared_from_this());
    const bool touch = event.pointerId != Input::kMousePointerId;

    switch (event.type) {
        case PointerEventType::Down:
            if (d.pressed) Release(d, hit);  // a lost release: finish the old press first
            Press(d, hit);
            break;
        case PointerEventType::Move:
            if (!touch || d.pressed) HandleEnterExit(d, hit);
            MoveAndDrag(d);
            break;
        case PointerEventType::Up:
            if (!d.pressed) break;
            // The release may bring a new position, so the drag gets that last step before it
            // ends.
            MoveAndDrag(d);
            Release(d, hit);
            if (touch)
                HandleEnterExit(d, nullptr);
            else
                HandleEnterExit(d, hit);
            break;
    }
}

void EventSystem::Press(PointerEventData& d, Node* hit) {
    d.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // A press on anything that is not the selection (or inside it) clears the selection.
    Node* selectable = FindUp<IDeselectHandler>(hit);
    // Runs before the Down handlers, so a node that one of them selects is not cleared by the same
    // press.
    if (selected_.Get() && selectable != selected_.Get()) SetSelectedObject(nullptr);

    HandleEnterExit(d, hit);
    Node* pressed = ExecuteEvents::ExecuteHierarchy(hit, d, PointerEventKind::Down);
    // A node that handles Click but not Down still owns the press, which Release needs to match
    // the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(hit, PointerEventKind::Click);
    d.pointerPress = pressed ? pressed->Handle() : NodeHandle();
    d.rawPointerPress = hit ? hit->Handle() : NodeHandle();
    d.clickCount = 1;

    Node* drag = ExecuteEvents::GetEventHandler(hit, PointerEventKind::Drag);
    if (!drag) drag = ExecuteEvents::GetEventHandler(hit, PointerEventKind::BeginDrag);
    d.pointerDrag = drag ? drag->Handle() : NodeHandle();
    // Sent after useDragThreshold is set to true, so a handler can clear it and have the drag
    // begin at the first movement.
    if (drag) ExecuteEvents::Execute(drag, d, PointerEventKind::InitializePotentialDrag);
}

void EventSystem::MoveAndDrag(PointerEventData& d) {
    Node* drag = d.PointerDrag();
    if (!d.pressed || !drag) return;
    const bool moving = d.delta.SqrMagnitude() > 0.0f;
    if (!moving) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Measured from the press, not from the last event, and squared to avoid a root: at
        // threshold 10, an offset of (6, 8) gives 100 and starts the drag, (6, 7) gives 85 and
        // does not.
        const bool farEnough = (d.position - d.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!d.useDragThreshold || farEnough) {
            ExecuteEvents::Execute(drag, d, PointerEventKind::BeginDrag);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    if (Node* press = d.PointerPress(); press && press != d.PointerDrag()) {
        // Another object took the drag: the press ends without a click.
        ExecuteEvents::Execute(press, d, PointerEventKind::Up);
        d.eligibleForClick = false;
        // With the press forgotten, Release sends neither a second Up nor a Click.
        d.pointerPress = {};
        d.rawPointerPress = {};
    }
    // The event that starts the drag also delivers its first Drag. The node is looked up again
    // because a handler above may have changed it.
    ExecuteEvents::Execute(d.PointerDrag(), d, PointerEventKind::Drag);
}

void EventSystem::Release(PointerEventData& d, Node* hit) {
    Node* press = d.PointerPress();
    ExecuteEvents::Execute(press, d, PointerEventKind::Up);
    Node* clickHandler = ExecuteEvents::GetEventHandler(hit, PointerEventKind::Click);
    // Press and release must lead to the same handler: down on a button's label and up on its icon
    // still clicks. Up handlers have run by now, so one can withdraw the click through
    // eligibleForClick.
    if (press && press == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute(press, d, PointerEventKind::Click);
    }
    if (Node* drag = d.PointerDrag(); drag && d.dragging) {
        ExecuteEvents::Execute(drag, d, PointerEventKind::EndDrag);
    }
    d.pressed = false;
    d.eligibleForClick = false;
    d.pointerPress = {};
    d.rawPointerPress = {};
    d.dragging = false;
    d.pointerDrag = {};
}

void EventSystem::HandleEnterExit(PointerEventData& d, Node* newTarget) {
    Node* old = d.PointerEnter();
    if (!newTarget || !old) {
        // Leave everything that is still hovered.
        const auto hovered = d.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            ExecuteEvents::Execute(it->Get(), d, PointerEventKind::Exit);
        }
        d.hovered.clear();
        d.pointerEnter = {};
        if (!newTarget) return;
    }
    if (old == newTarget) return;
    // The deepest object both chains share keeps its hover.
    Node* common = nullptr;
    for (Node* a = old; a && !common; a = a->Parent()) {
        // With old Panel/Button/Label and new Panel/Icon, Panel is common: Label and Button get
        // Exit, Icon gets Enter. If the new target is itself a parent of the old one, it is common
        // and nothing is entered.
        if (a == newTarget || newTarget->IsChildOf(a)) common = a;
    }
    for (Node* t = old; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute(t, d, PointerEventKind::Exit);
        std::erase_if(d.hovered, [t](const NodeHandle& h) { return h.Get() == t || !h; });
    }
    d.pointerEnter = newTarget->Handle();
    for (Node* t = newTarget; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute(t, d, PointerEventKind::Enter);
        d.hovered.push_back(t->Handle());
    }
}

// Goes to the selected node's own components, not up to its parents; with nothing selected CallOn
// does nothing.
void EventSystem::OnTextInput(std::string_view utf8) {
    CallOn<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::OnEditKey(EditKey key) {
    CallOn<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnEditKey(key); });
}

}  // namespace quillfen::engine
