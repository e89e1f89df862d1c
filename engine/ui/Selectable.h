// Base of the controls the player presses: an interactable flag (also off
// under a non-interactable canvas group), and whether a pointer is over it or
// holding it, for the backend's pressed and disabled looks. Buttons, toggles,
// sliders and input fields derive from it.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen::engine {

class Node;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // What a locked control's graphics (its own and those below it) are multiplied by when drawn: a control
    // that takes no press yet must look so, or the player presses it again and again. Darker, not see-through:
    // a label on a see-through face would stand on whatever lies behind the panel.
    static constexpr Color DisabledTint{0.55f, 0.55f, 0.55f, 1.0f};

    Selectable() = default;
    Selectable(const Selectable&) = delete;
    Selectable& operator=(const Selectable&) = delete;
    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and not under a non-interactable canvas group.
    bool IsInteractable() const;
    // Test seam: the control tests read the look a control is in.
    State CurrentState() const;
    // Drawn with the disabled tint: its own flag is off while it is enabled (a group's lock dims nothing: a
    // screen fading in is not locked), and its kind shows a lock at all.
    bool DrawnLocked() const;
    // The nodes of the controls drawn locked now (the draw list dims the graphics at and below them).
    static void LockedNodes(std::vector<const Node*>& out);

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

protected:
    void CopySelectableTo(Selectable& other) const { other.SetInteractable(interactable_); }
    // A kind whose locked state is no lock for the player (a slider kept as a meter) draws as it is.
    virtual bool DimsWhenLocked() const { return true; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace quillfen::engine
