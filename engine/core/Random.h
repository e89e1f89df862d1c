// The one shared seeded random source of the game, and the interface that
// tests replace with a scripted sequence.
//
// Waves, maps and shuffles seed the shared source and then depend on the exact
// order of their draws, so every draw form here makes exactly one draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillfen::engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One raw 32-bit draw; every other form is built on exactly one of these.
    virtual std::uint32_t NextUInt() = 0;
    virtual void Seed(std::int32_t seed) = 0;
    // A stable 32-bit digest of the state (stored by callers as the next seed).
    virtual std::int32_t StateHash() const = 0;

    // Float in [0, 1).
    float Value();
    // Float in [min, max], both ends inclusive.
    float Range(float min, float max);
    // Int in [min, max): max excluded; returns min when max <= min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
};

// xorshift128 with a four-word state that can be read.
class XorShift128 final : public RandomSource {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit XorShift128(std::int32_t seed = 0) { Seed(seed); }

    std::uint32_t NextUInt() override;
    void Seed(std::int32_t seed) override;
    std::int32_t StateHash() const override;

    State GetState() const { return state_; }

private:
    State state_{};
};

// Replays a fixed list of raw draws, for tests. Seeding does nothing; past the
// end it repeats the last value (or 0 when empty).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}

    // Test seam: tests write the draws they script from the results they want.
    // A raw draw that makes Range(min, max) return min + offset.
    static std::uint32_t ForIntOffset(std::uint32_t offset) { return offset; }
    // A raw draw that makes Value() return approximately v (v in [0, 1)).
    static std::uint32_t ForValue(float v);

    std::uint32_t NextUInt() override;
    void Seed(std::int32_t) override {}
    std::int32_t StateHash() const override { return static_cast<std::int32_t>(next_); }
    // Test seam: tests check how many draws a step took.
    std::size_t DrawsTaken() const { return next_; }

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

// Access to the process-wide source. Tests install their own and restore it.
class SharedRandom {
public:
    static RandomSource& Get();
    // Installs a source; returns the previous one so a test can put it back.
    static std::unique_ptr<RandomSource> Replace(std::unique_ptr<RandomSource> source);
};

}  // namespace quillfen::engine
