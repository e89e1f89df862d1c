#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {
namespace {}  // namespace

std::shared_ptr<Component> Slider::Clone() const {
    auto c = std::make_shared<Slider>();
    CopySelectableTo(*c);
    c->min_ = min_;
    c->max_ = max_;
    c->wholeNumbers_ = wholeNumbers_;
    c->value_ = value_;
    c->direction_ = direction_;
    c->fill_ = fill_;
    c->handle_ = handle_;
    return c;
}

void Slider::OnCloned(const CloneMap& map) {
    FollowClone(fill_, map);
    FollowClone(handle_, map);
}

void Slider::SetRange(float min, float max) {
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
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) {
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
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
        SetAxis(amin, axis, Reversed() ? 1.0f - n : 0.0f);
        SetAxis(amax, axis, Reversed() ? 1.0f : n);
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - n : n;
        SetAxis(amin, axis, at);
        SetAxis(amax, axis, at);
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    // Measured along the area the fill (or the handle) moves in: its parent, else the slider.
    const RectTransform* moving = fill_ ? fill_.Get() : handle_.Get();
    const RectTransform* area = moving ? RectTransform::Of(moving->GetNode().Parent()) : nullptr;
    if (!area) area = RectTransform::Of(NodePtr());
    if (!area) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, data.position, local)) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float size = AxisOf(r.Size(), axis);
    if (size <= 0.0f) return;
    float n = (AxisOf(local, axis) - AxisOf(r.Min(), axis)) / size;
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data);
}

}  // namespace quillfen::engine
