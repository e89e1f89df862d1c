// RoundHalfEven: the one rounding rule of the game's table maths. A value is
// taken to the nearest whole number and an exact half goes to the even
// neighbour (2.5 gives 2, 3.5 gives 4); std::round would give 3 and 4.
// Pure and header-only; called wherever a rule says "round".
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quillfen {

// The whole number nearest to value, halves to even, in 32-bit arithmetic.
// NaN gives 0 and values beyond the int range saturate, so a bad input never
// becomes an undefined float-to-int conversion.
inline std::int32_t RoundHalfEven(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    const float lower = std::floor(value);
    const float fraction = value - lower;  // exact for floats
    float result = lower;
    if (fraction > 0.5f) {
        result = lower + 1.0f;
    } else if (fraction == 0.5f) {
        result = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    constexpr float kMax = 2147483520.0f;  // largest float below 2^31
    if (result >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (result <= -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(result);
}

}  // namespace quillfen
