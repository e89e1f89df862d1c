// ButtonBindings: the one way a screen or an item binds what its controls do
// (a button's click, a toggle's or a slider's change, a scroll, an edit's end,
// a long touch). Each binding is a value the list holds: Clear, or the list
// going with its owner, takes every binding off the controls that are still
// there, and only its own (what others bound to the same control stays). A
// screen binds in BindReferences/OnOpen (once per copy) or, where a setup binds
// anew, clears first, so nothing is bound twice and no "bound once" flag is needed.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace quillfen {

class ButtonBindings {
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() { Clear(); }

    // Runs `onClick` on each click of the button while the list keeps it; a null button binds nothing.
    void Click(engine::Button* button, std::function<void()> onClick) {
        On(button, &engine::Button::OnClick, std::move(onClick));
    }
    void Toggled(engine::Toggle* toggle, std::function<void(bool)> onChanged) {
        On(toggle, &engine::Toggle::OnValueChanged, std::move(onChanged));
    }
    // Test seam: the binding tests bind a slider; no screen has one.
    void Slid(engine::Slider* slider, std::function<void(float)> onChanged) {
        On(slider, &engine::Slider::OnValueChanged, std::move(onChanged));
    }

    void Scrolled(engine::ScrollRect* scroll, std::function<void(engine::Vector2)> onScrolled) {
        On(scroll, &engine::ScrollRect::OnValueChanged, std::move(onScrolled));
    }
    void EndEdit(engine::InputField* field, std::function<void(const std::string&)> onEndEdit) {
        On(field, &engine::InputField::OnEndEdit, std::move(onEndEdit));
    }
    // Any other control that raises a UiEvent (the long-touch button's OnLongTouch): the control and its event.
    template <class Control, class... Args>
    void On(Control* control, engine::UiEvent<Args...>& (Control::*event)(),
            std::type_identity_t<std::function<void(Args...)>> handler) {
        if (!control || !handler) return;
        const int id = (control->*event)().AddListener(std::move(handler));
        held_.push_back([ref = engine::ComponentRef<Control>(control), event, id] {
            if (Control* still = ref.Get()) (still->*event)().RemoveListener(id);
        });
    }

    // Takes every binding off its control (a control already gone has nothing to take off).
    void Clear() {
        std::vector<std::function<void()>> held = std::move(held_);
        held_.clear();
        for (const auto& remove : held) remove();
    }
    std::size_t Size() const { return held_.size(); }

private:
    std::vector<std::function<void()>> held_;
};

}  // namespace quillfen
