/*
 * Computes easing curves as pure functions of a clamped progress, with no state. Evaluate settles
 * both ends before it picks a formula, so the formulas only serve values strictly between 0 and 1.
 * Back and elastic results can leave that range, so a lerp fed with them must cope with
 * extrapolation.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillfen::engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The mirror of OutElastic: it equals 1 - OutElastic(1 - t). The sine repeats every 0.3 of t while
// the power of two grows towards t = 1.
float InElastic(float t) {
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (kTwoPi / 3.0f));
}

float OutElastic(float t) {
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (kTwoPi / 3.0f)) + 1.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The formulas are only nearly exact at the ends; a finished tween must land on its target.
    if (t <= 0.0f) return 0.0f;
    // Without this, OutElastic would end near 1.0005, and PropertyTween, which compares with
    // exactly 1, would not pick its stored end value.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        // Dips to about -0.1 near t = 0.42 before it rises.
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
            }
            // Here u runs from -1 to 0, and both halves give 0.5 at t = 0.5, so the curve has no
            // jump.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * InElastic(2.0f * t) : 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f);
    }
    return t;
}

}  // namespace quillfen::engine
