#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace quillfen::engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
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
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace quillfen::engine
