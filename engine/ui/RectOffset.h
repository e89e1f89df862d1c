// Padding of a layout group: inner margins on the four sides.
#pragma once

namespace quillfen::engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
};

}  // namespace quillfen::engine
