// Easing curves for tweens: map the linear progress of a tween, 0 to 1, to
// the progress of its value. Back and elastic curves overshoot on purpose.
// Called by the property and shake tweens on every step.
#pragma once

#include <cstdint>

namespace quillfen::engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,  // the default of every property tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

class Easing {
public:
    // Progress of the value for linear progress t; t is clamped to [0, 1], and
    // every curve gives exactly 0 at 0 and exactly 1 at 1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace quillfen::engine
