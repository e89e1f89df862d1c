/*
 * Tracks the pointer and lock state of a control, and keeps a shared list of the controls whose
 * own flag is off. SetInteractable and the destructor keep that list in step with the flag, and
 * LockedNodes reads it for drawing.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace quillfen::engine {

namespace {

// The controls whose own flag is off: few at any time, so the draw list asks them instead of every node.
std::vector<Selectable*>& Locked() {
    static std::vector<Selectable*> locked;
    return locked;
}

void Forget(Selectable* s) {
    std::vector<Selectable*>& locked = Locked();
    locked.erase(std::remove(locked.begin(), locked.end(), s), locked.end());
}

}  // namespace

Selectable::~Selectable() {
    // The list holds raw pointers, so a locked control must leave it before it is gone.
    if (!interactable_) Forget(this);
}

void Selectable::SetInteractable(bool value) {
    // Without this return, locking twice would list the control twice.
    if (value == interactable_) return;
    interactable_ = value;
    if (value) {
        Forget(this);
    } else {
        Locked().push_back(this);
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a lock hides a press, and a press hides the highlight.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

bool Selectable::DrawnLocked() const {
    return !interactable_ && Enabled() && DimsWhenLocked();
}

void Selectable::LockedNodes(std::vector<const Node*>& out) {
    for (const Selectable* s : Locked()) {
        if (s->NodePtr() && s->DrawnLocked()) out.push_back(s->NodePtr());
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnDisable() {
    // Cleared here so that a control enabled again does not still look pressed or highlighted.
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace quillfen::engine
