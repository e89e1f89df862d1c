// A value between a minimum and a maximum, shown by a fill rectangle whose
// anchors stretch from the left edge to the value; the player drags or presses
// along it when it is interactable (HUD bars are display only). The value is
// clamped, rounded when whole numbers are asked for, and onValueChanged fires
// only when it really changes.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace quillfen::engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    std::string_view TypeName() const override { return "Slider"; }
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;

    // A maximum below the minimum is refused with a warning.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool value);

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect) {
        fill_ = rect;
        UpdateVisuals();
    }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    // A slider the player cannot move is a meter (a life bar, a load bar): it draws as it is.
    bool DimsWhenLocked() const override { return false; }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& data);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    ComponentRef<RectTransform> fill_;
    UiEvent<float> onValueChanged_;
};

}  // namespace quillfen::engine
