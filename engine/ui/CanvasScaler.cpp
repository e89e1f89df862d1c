/*
 * Turns a screen size into one scale factor, from the settings that the setters keep within usable
 * bounds.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace quillfen::engine {

std::shared_ptr<Component> CanvasScaler::Clone() const {
    auto c = std::make_shared<CanvasScaler>();
    c->mode_ = mode_;
    c->reference_ = reference_;
    c->match_ = match_;
    c->constantScale_ = constantScale_;
    return c;
}

void CanvasScaler::SetReferenceResolution(Vector2 reference) {
    // Written as negated comparisons so that NaN is refused too; the old reference then stays.
    if (!(reference.x >= 1.0f) || !(reference.y >= 1.0f)) {
        Log::Warning("ui", "canvas scaler: reference resolution below 1 x 1 refused");
        return;
    }
    reference_ = reference;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const float logWidth = std::log2(screen.x / reference_.x);
    const float logHeight = std::log2(screen.y / reference_.y);
    // With a 1280 x 720 reference, a 2560 x 720 screen gives logs 1 and 0; match 0.5 blends them
    // to 0.5, a scale of about 1.41.
    const float blended = logWidth + (logHeight - logWidth) * match_;
    return std::pow(2.0f, blended);
}

}  // namespace quillfen::engine
