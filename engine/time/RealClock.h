// The monotonic system clock, used by the game when it runs for real.
#pragma once

#include <chrono>

#include "engine/time/Clock.h"

namespace quillfen::engine {

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace quillfen::engine
