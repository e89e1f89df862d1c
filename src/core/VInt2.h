// A fixed-point point or extent on the ground plane, 1000 units per world
// unit: x is world x and y is world z. The ground-plane view of a VInt3
// (VInt3::xz) and the collision shapes' 2D bounds use it.
#pragma once

#include <cstdint>

namespace quillfen {

struct VInt2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr VInt2() = default;
    constexpr VInt2(std::int32_t xv, std::int32_t yv) : x(xv), y(yv) {}
    constexpr bool operator==(const VInt2&) const = default;
};

}  // namespace quillfen
