/*
 * Keeps a value and its maximum and redraws the fill and text through Refresh, which both setters
 * call. SetValue clamps against the current maximum, so set the maximum first: 25 set while it is
 * still 1 is stored as 1.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {
namespace {

// Truncated toward zero, held inside the int range (no undefined conversion).
long long Truncated(float value) {
    // Clamping would let NaN through to the integer conversion, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(static_cast<double>(value));
    return static_cast<long long>(std::clamp(t, -2147483648.0, 2147483647.0));
}

}  // namespace

std::shared_ptr<engine::Component> ProgressBar::Clone() const {
    auto copy = std::make_shared<ProgressBar>();
    copy->fillRect = fillRect;
    copy->bar = bar;
    copy->valueTxt = valueTxt;
    copy->max_ = max_;
    copy->value_ = value_;
    return copy;
}

void ProgressBar::OnCloned(const engine::CloneMap& map) {
    // Clone copied the references as they were; this step repoints them at the copy's own nodes.
    engine::FollowClone(fillRect, map);
    engine::FollowClone(bar, map);
    engine::FollowClone(valueTxt, map);
}

void ProgressBar::BindReferences(engine::PrefabReferences& r) {
    r.Bind("fillRect", fillRect);
    r.Bind("bar", bar);
    r.Bind("valueTxt", valueTxt);
}

void ProgressBar::SetMax(float max) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(max > 0.0f)) {
        engine::Log::Warning("ui", "A progress bar's maximum must be above 0; it keeps " + std::to_string(max_));
        return;
    }
    max_ = max;
    Refresh();
}

void ProgressBar::SetValue(float value) {
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, max_);
    Refresh();
}

void ProgressBar::Refresh() {
    // Clamped again because SetMax may lower the maximum below the stored value: 8 of 5 gives a
    // full bar and the text "8/5".
    const float fraction = std::clamp(value_ / max_, 0.0f, 1.0f);
    engine::RectTransform* fill = bar.Get();
    const engine::RectTransform* reference = fillRect.Get();
    if (fill && reference) fill->SetSizeWithCurrentAnchors(0, fraction * reference->Width());
    if (engine::Text* text = valueTxt.Get()) {
        text->SetText(std::to_string(Truncated(value_)) + "/" + std::to_string(Truncated(max_)));
    }
}

}  // namespace quillfen
