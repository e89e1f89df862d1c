// Base of the controls the player presses: an interactable flag (also off
// under a non-interactable canvas group), and whether a pointer is over it or
// holding it, for the backend's pressed and disabled looks. Buttons, toggles,
// sliders and input fields derive from it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen::engine {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and not under a non-interactable canvas group.
    bool IsInteractable() const;
    // Test seam: the control tests read the look a control is in.
    State CurrentState() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

protected:
    void CopySelectableTo(Selectable& other) const { other.interactable_ = interactable_; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace quillfen::engine
