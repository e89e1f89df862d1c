/*
 * Passes a pointer click on to the onClick_ listeners, dropping it while the button is not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace quillfen::engine {

std::shared_ptr<Component> Button::Clone() const {
    auto c = std::make_shared<Button>();
    CopySelectableTo(*c);
    return c;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace quillfen::engine
