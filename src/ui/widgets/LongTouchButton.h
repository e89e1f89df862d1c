// LongTouchButton: runs its listeners once a press on it has been held for
// longTouchTime seconds of game time; a short tap does nothing and holding on
// does not repeat. Only releasing the press cancels it (moving off does not).
// The shop cards use it for their info button.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace quillfen {

class LongTouchButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "LongTouchButton";

    std::string_view TypeName() const override { return ClassName; }
    // A copy holds the hold time; listeners stay with the original.
    std::shared_ptr<engine::Component> Clone() const override {
        auto copy = std::make_shared<LongTouchButton>();
        copy->longTouchTime = longTouchTime;
        return copy;
    }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Update(float deltaSeconds) override;

    // Raised once per held press; screens bind to it through ButtonBindings (which takes its own bindings off).
    engine::UiEvent<>& OnLongTouch() { return onLongTouch_; }
    // Appends a listener, run after those added before it; the same callback added twice runs twice.
    void AddListener(std::function<void()> callback) { onLongTouch_.AddListener(std::move(callback)); }
    // Empties the listeners: a press being held then fires nothing until a listener is added again.
    void RemoveAllListeners() { onLongTouch_.RemoveAllListeners(); }
    std::size_t ListenerCount() const { return onLongTouch_.Count(); }
    bool Pressed() const { return pressed_; }

    float longTouchTime = 0.5f;

private:
    bool pressed_ = false;
    float heldTime_ = 0.0f;
    engine::UiEvent<> onLongTouch_;
};

}  // namespace quillfen
