/*
 * Holds a clamped value and mirrors it in the fill rectangle's right anchor. Changes to the value,
 * the range or whole-number mode go through Set, which limits the value, updates the fill and then
 * notifies. Pointer input becomes a fraction of the fill area's width and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {
std::shared_ptr<Component> Slider::Clone() const {
    auto c = std::make_shared<Slider>();
    CopySelectableTo(*c);
    c->min_ = min_;
    c->max_ = max_;
    c->wholeNumbers_ = wholeNumbers_;
    c->value_ = value_;
    c->fill_ = fill_;
    return c;
}

void Slider::OnCloned(const CloneMap& map) {
    FollowClone(fill_, map);
}

void Slider::SetRange(float min, float max) {
    // Negating the comparison also catches NaN; equal bounds are allowed.
    if (!(max >= min) || !std::isfinite(min) || !std::isfinite(max)) {
        Log::Warning("ui", "slider range with a maximum below its minimum refused");
        return;
    }
    min_ = min;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::Set(float value, bool notify) {
    // std::clamp would let NaN through, and NaN never equals the stored value.
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) {
        // The fill is refreshed even for an equal value, since a new range changes its share: 5
        // fills half of 0 to 10 but a quarter of 0 to 20.
        UpdateVisuals();
        return;
    }
    value_ = value;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * std::clamp(std::isnan(normalized) ? 0.0f : normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fill_.Get()) {
        Vector2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
        amin.x = 0.0f;
        amax.x = NormalizedValue();
        fill->SetAnchors(amin, amax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    // Measured along the area the fill grows in: its parent, else the slider.
    const RectTransform* fill = fill_.Get();
    // The fill's own width follows the value, so it cannot serve as the scale; its parent can.
    const RectTransform* area = fill ? RectTransform::Of(fill->GetNode().Parent()) : nullptr;
    if (!area) area = RectTransform::Of(NodePtr());
    if (!area) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, data.position, local)) return;
    const Rect r = area->GetRect();
    const float width = r.Size().x;
    if (width <= 0.0f) return;
    // On an area from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75. Positions past either
    // end are clamped by SetNormalizedValue.
    SetNormalizedValue((local.x - r.Min().x) / width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each step, so locking the slider during a drag stops it.
    if (IsInteractable()) UpdateFromPointer(data);
}

}  // namespace quillfen::engine
