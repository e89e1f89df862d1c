#include "ui/widgets/LongTouchButton.h"

#include "engine/time/Time.h"

namespace quillfen {

void LongTouchButton::OnPointerDown(engine::PointerEventData& /*data*/) {
    pressed_ = true;
    heldTime_ = 0.0f;
}

void LongTouchButton::OnPointerUp(engine::PointerEventData& /*data*/) {
    pressed_ = false;
    heldTime_ = 0.0f;
}

void LongTouchButton::Update(float /*deltaSeconds*/) {
    if (!pressed_) return;
    // Game time: a paused game holds the press.
    heldTime_ += engine::Time::DeltaTime();
    if (heldTime_ < longTouchTime || onLongTouch_.Count() == 0) return;
    // A listener may change the list: the event runs a copy.
    pressed_ = false;
    onLongTouch_.Invoke();
}

}  // namespace quillfen
