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
    if (heldTime_ < longTouchTime || listeners_.empty()) return;
    // A listener may change the list: run a copy.
    const auto listeners = listeners_;
    pressed_ = false;
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}

}  // namespace quillfen
