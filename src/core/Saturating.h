// Integer arithmetic that stops at the type's ends instead of overflowing, for the run's and the
// player's counters (life, coins, experience, gems, counts): a stored or summed value near the int
// limit stays at the limit, never wraps into a negative count or becomes undefined behaviour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillfen {

class Saturating {
public:
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return Narrow(static_cast<std::int64_t>(a) + b);
    }
    static constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return Narrow(static_cast<std::int64_t>(a) - b);
    }
    // The 64-bit value held to the 32-bit range.
    static constexpr std::int32_t Narrow(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
};

}  // namespace quillfen
