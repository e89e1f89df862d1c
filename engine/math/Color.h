// RGBA colour with float channels in [0, 1].
#pragma once

#include <cstdint>

namespace quillfen::engine {

// A plain value of four floats, opaque white by default and usable in constant expressions.
// Nothing clamps the channels, so results outside the range pass through.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float rv, float gv, float bv, float av = 1.0f) : r(rv), g(gv), b(bv), a(av) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Test seam: the drawing tests' reference colours.
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }

    // From 0xRRGGBB or 0xRRGGBBAA bytes.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Dividing by 255 makes the top byte exactly 1; 51 gives 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From 0.2 to 0.6 at t = 0.25 gives 0.3. A t outside 0 to 1 extrapolates.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares floats exactly, so a computed colour may differ from a constant by rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace quillfen::engine
