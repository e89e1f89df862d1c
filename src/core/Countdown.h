// Counts calls down: how the unit states wait a number of logic steps. Tick()
// answers true exactly `count` times, then false for good.
#pragma once

#include <cstdint>

namespace quillfen {

class Countdown {
public:
    explicit Countdown(std::int32_t count) : count_(count) {}

    bool Tick() {
        // Stops at the minimum rather than wrapping back to a positive count.
        if (count_ > INT32_MIN) --count_;
        return count_ >= 0;
    }

private:
    std::int32_t count_;
};

}  // namespace quillfen
