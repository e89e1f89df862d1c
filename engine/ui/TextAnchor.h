// Where text, or a layout group's children, sit inside their rectangle.
#pragma once

#include <cstdint>

namespace quillfen::engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (axis 0, left to right) or y (axis 1, top to bottom).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int v = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(v % 3) * 0.5f : static_cast<float>(v / 3) * 0.5f;
}

}  // namespace quillfen::engine
