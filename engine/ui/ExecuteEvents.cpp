/*
 * Matches a kind of pointer event to the handler interfaces that a node's components implement.
 * The search and the delivery are separate: GetEventHandler climbs the parents and asks HasHandler
 * without calling anything, while Execute calls the handlers of one node. ExecuteHierarchy joins
 * the two, so an event reaches the nearest node that handles it and goes no higher. No state is
 * kept between calls.
 */
#include "engine/ui/ExecuteEvents.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {
namespace {

// Calls the handler when the component is one; false when it is not of that kind.
bool Dispatch(Component& c, PointerEventData& data, PointerEventKind kind) {
    // The cast looks at the component's actual class, so one component can take several kinds by
    // implementing several interfaces. A new kind needs a case here and in Handles: without the
    // one there, GetEventHandler would find no node for it.
    switch (kind) {
        case PointerEventKind::Enter:
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(&c)) {
                h->OnPointerEnter(data);
                return true;
            }
            return false;
        case PointerEventKind::Exit:
            if (auto* h = dynamic_cast<IPointerExitHandler*>(&c)) {
                h->OnPointerExit(data);
                return true;
            }
            return false;
        case PointerEventKind::Down:
            if (auto* h = dynamic_cast<IPointerDownHandler*>(&c)) {
                h->OnPointerDown(data);
                return true;
            }
            return false;
        case PointerEventKind::Up:
            if (auto* h = dynamic_cast<IPointerUpHandler*>(&c)) {
                h->OnPointerUp(data);
                return true;
            }
            return false;
        case PointerEventKind::Click:
            if (auto* h = dynamic_cast<IPointerClickHandler*>(&c)) {
                h->OnPointerClick(data);
                return true;
            }
            return false;
        case PointerEventKind::InitializePotentialDrag:
            if (auto* h = dynamic_cast<IInitializePotentialDragHandler*>(&c)) {
                h->OnInitializePotentialDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::BeginDrag:
            if (auto* h = dynamic_cast<IBeginDragHandler*>(&c)) {
                h->OnBeginDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::Drag:
            if (auto* h = dynamic_cast<IDragHandler*>(&c)) {
                h->OnDrag(data);
                return true;
            }
            return false;
        case PointerEventKind::EndDrag:
            if (auto* h = dynamic_cast<IEndDragHandler*>(&c)) {
                h->OnEndDrag(data);
                return true;
            }
            return false;
    }
    return false;
}

// Must accept the same interface for each kind as Dispatch does; otherwise the search could pick a
// node on which Execute then calls nothing.
bool Handles(const Component& c, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Enter:
            return dynamic_cast<const IPointerEnterHandler*>(&c) != nullptr;
        case PointerEventKind::Exit:
            return dynamic_cast<const IPointerExitHandler*>(&c) != nullptr;
        case PointerEventKind::Down:
            return dynamic_cast<const IPointerDownHandler*>(&c) != nullptr;
        case PointerEventKind::Up:
            return dynamic_cast<const IPointerUpHandler*>(&c) != nullptr;
        case PointerEventKind::Click:
            return dynamic_cast<const IPointerClickHandler*>(&c) != nullptr;
        case PointerEventKind::InitializePotentialDrag:
            return dynamic_cast<const IInitializePotentialDragHandler*>(&c) != nullptr;
        case PointerEventKind::BeginDrag:
            return dynamic_cast<const IBeginDragHandler*>(&c) != nullptr;
        case PointerEventKind::Drag:
            return dynamic_cast<const IDragHandler*>(&c) != nullptr;
        case PointerEventKind::EndDrag:
            return dynamic_cast<const IEndDragHandler*>(&c) != nullptr;
    }
    return false;
}

}  // namespace

bool ExecuteEvents::Execute(Node* target, PointerEventData& data, PointerEventKind kind) {
    // Null is allowed, so callers can pass a node looked up from a handle without checking it
    // first.
    if (!target || target->IsDestroyed()) return false;
    bool handled = false;
    const auto keepAlive = target->shared_from_this();  // a handler may destroy its own node at once
    const auto comps = target->Components();            // a handler may add or remove components
    for (const auto& c : comps) {
        if (!c->IsActiveAndEnabled()) continue;
        try {
            // Dispatch stands on the left of the || so that it runs for each active component; the
            // other way round, the first handler that answered would keep the rest from being
            // called.
            handled = Dispatch(*c, data, kind) || handled;
        } catch (const std::exception& e) {
            // A throw skips the assignment above, yet a handler was there, so the event still
            // counts as handled.
            handled = true;
            Log::Error("ui", std::string("pointer handler threw on ") + target->Path() + ": " + e.what());
        }
    }
    return handled;
}

bool ExecuteEvents::HasHandler(const Node* node, PointerEventKind kind) {
    // A destroyed node counts as having no handler, so GetEventHandler passes over it and goes on
    // to its parent.
    if (!node || node->IsDestroyed()) return false;
    for (const auto& c : node->Components()) {
        if (c->IsActiveAndEnabled() && Handles(*c, kind)) return true;
    }
    return false;
}

Node* ExecuteEvents::GetEventHandler(Node* start, PointerEventKind kind) {
    // A node whose handlers are all disabled is passed over too: with a label hit inside a
    // disabled button on an active panel, the panel gets the event if it handles the kind. A null
    // start gives null.
    for (Node* n = start; n; n = n->Parent()) {
        if (HasHandler(n, kind)) return n;
    }
    return nullptr;
}

Node* ExecuteEvents::ExecuteHierarchy(Node* start, PointerEventData& data, PointerEventKind kind) {
    Node* target = GetEventHandler(start, kind);
    if (target) Execute(target, data, kind);
    // The node was chosen before its handlers ran, and they may have destroyed it by now. During a
    // pointer event the chain above the hit is held by OnPointerEvent, so the pointer can still be
    // used there.
    return target;
}

}  // namespace quillfen::engine
