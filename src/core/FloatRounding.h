// The one rounding rule of the game's numbers: to the nearest integer in
// 32-bit float, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). std::round sends halves away from zero, which is not this.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quillfen {

class FloatRounding {
public:
    // The rounded value, still a float (NaN and infinities come back as they are).
    static float RoundHalfEven(float value) {
        if (!std::isfinite(value)) return value;
        const float floor = std::floor(value);
        // Exact: a finite float minus its floor is representable.
        const float fraction = value - floor;
        if (fraction > 0.5f) return floor + 1.0f;
        if (fraction < 0.5f) return floor;
        // An exact half: keep the floor when it is even. Halving a float is exact.
        const float half = floor * 0.5f;
        return std::floor(half) == half ? floor : floor + 1.0f;
    }

    // Rounded and converted to a 32-bit integer; values beyond the range are
    // held at its ends and NaN gives 0, so no conversion is ever undefined.
    static std::int32_t RoundHalfEvenToInt(float value) {
        // Below 2^22 in size, adding and taking away 1.5 * 2^23 leaves the sum where
        // floats are whole numbers, so the float addition itself rounds, halves to even,
        // with no library call (the fight converts every role's position each step).
        // Only the sign of a zero can differ from RoundHalfEven, and an int has none.
        if (std::fabs(value) < 4194304.0f) {
            constexpr float kShift = 12582912.0f;
            return static_cast<std::int32_t>((value + kShift) - kShift);
        }
        const float rounded = RoundHalfEven(value);
        if (std::isnan(rounded)) return 0;
        if (rounded >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
        if (rounded < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(rounded);
    }
};

}  // namespace quillfen
