// Pixels read back from the window (a captured frame): 8-bit RGBA rows from
// the top of the window down. Tests and the screenshot option look at it;
// positions can be asked in engine screen pixels (y up) too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace quillfen::engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height, std::vector<std::uint8_t> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Row 0 is the top row; a point outside gives transparent black.
    Rgba8 At(int x, int rowFromTop) const;
    // Test seam: the window tests' pixel checks.
    // At engine screen pixels (origin lower left, y up).
    Rgba8 AtScreen(float x, float y) const;
    // Pixels inside the screen rectangle (y up) whose colour is within `tolerance` of `color` on every channel.
    int CountNear(const Rect& screenRect, Rgba8 color, int tolerance) const;
    // Pixels inside the screen rectangle that differ from `background` by more than `tolerance`.
    int CountDifferent(const Rect& screenRect, Rgba8 background, int tolerance) const;

    // Writes a PNG; false (with the reason) when it cannot.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    template <typename Pred>
    int Count(const Rect& screenRect, Pred pred) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace quillfen::engine
