#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace quillfen::engine {

float RandomSource::Value() {
    // 24 high bits give every float in [0, 1) an equal step and never reach 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float RandomSource::Range(float min, float max) {
    // Inclusive at both ends: the top 23-bit draw maps exactly to max.
    const float t = static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
    return min + (max - min) * t;
}

std::int32_t RandomSource::Range(std::int32_t min, std::int32_t max) {
    const std::uint32_t raw = NextUInt();
    if (max <= min) {
        return min;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + raw % span);
}

std::uint32_t XorShift128::NextUInt() {
    std::uint32_t t = state_[0];
    t ^= t << 11;
    t ^= t >> 8;
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t;
    return state_[3];
}

void XorShift128::Seed(std::int32_t seed) {
    // The usual Mersenne-style seeding spreads one word over four.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    state_[0] = s;
    for (int i = 1; i < 4; ++i) {
        s = 1812433253u * s + 1u;
        state_[static_cast<std::size_t>(i)] = s;
    }
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) {
        state_[3] = 1;  // xorshift never leaves the all-zero state
    }
}

std::int32_t XorShift128::StateHash() const {
    // FNV-1a over the state words, byte by byte: stable across builds.
    std::uint32_t h = 2166136261u;
    for (std::uint32_t word : state_) {
        for (int b = 0; b < 4; ++b) {
            h ^= (word >> (8 * b)) & 0xFFu;
            h *= 16777619u;
        }
    }
    return static_cast<std::int32_t>(h & 0x7FFFFFFFu);
}

std::uint32_t ScriptedRandom::ForValue(float v) {
    v = std::clamp(v, 0.0f, 0.99999994f);
    return static_cast<std::uint32_t>(v * 16777216.0f) << 8;
}

std::uint32_t ScriptedRandom::NextUInt() {
    if (draws_.empty()) {
        ++next_;
        return 0;
    }
    const std::size_t i = std::min(next_, draws_.size() - 1);
    ++next_;
    return draws_[i];
}

namespace {
std::unique_ptr<RandomSource>& SharedSlot() {
    static std::unique_ptr<RandomSource> source = std::make_unique<XorShift128>(0);
    return source;
}
}  // namespace

RandomSource& SharedRandom::Get() { return *SharedSlot(); }

std::unique_ptr<RandomSource> SharedRandom::Replace(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> previous = std::move(SharedSlot());
    SharedSlot() = std::move(source);
    if (!SharedSlot()) {
        SharedSlot() = std::make_unique<XorShift128>(0);
    }
    return previous;
}

}  // namespace quillfen::engine
