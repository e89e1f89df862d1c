// A fixed-point vector, 1000 units per world unit (x right, y up, z forward),
// the coordinates of the collision shapes. Component arithmetic is 32-bit and
// wraps on overflow; the squared lengths widen to 64 bits. A direction is a
// vector of length 1000.
#pragma once

#include <cstdint>

#include "core/VInt2.h"
#include "engine/math/Vector.h"

namespace quillfen {

struct VInt3 {
    static constexpr std::int32_t Precision = 1000;
    static constexpr float FloatPrecision = 1000.0f;
    static constexpr float PrecisionFactor = 0.001f;

    static const VInt3 zero;
    static const VInt3 one;
    static const VInt3 half;
    static const VInt3 forward;
    static const VInt3 up;
    static const VInt3 right;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr VInt3() = default;
    constexpr VInt3(std::int32_t xv, std::int32_t yv, std::int32_t zv) : x(xv), y(yv), z(zv) {}
    // Each component times 1000 in single precision, rounded half to even.
    explicit VInt3(engine::Vector3 v) : VInt3(FromVector3(v)) {}
    static VInt3 FromVector3(engine::Vector3 v);

    static VInt3 Add(VInt3 a, VInt3 b);
    static VInt3 Subtract(VInt3 a, VInt3 b);
    // 32-bit products and sum.
    static std::int32_t Dot(VInt3 a, VInt3 b);
    // 64-bit, y ignored.
    static std::int64_t DotXZ(VInt3 a, VInt3 b);
    // The cross product of two directions, scaled back by 1000 with rounding.
    static VInt3 Cross(VInt3 a, VInt3 b);

    std::int64_t sqrMagnitudeLong() const;
    std::int64_t sqrMagnitudeLong2D() const;
    double sqrMagnitude() const;
    VInt3 abs() const;
    // The vector on the ground plane: (x, z), height dropped.
    constexpr VInt2 xz() const { return {x, z}; }

    // Rescales to length 1000 in place; returns the former length (rounded
    // down). A zero vector stays zero and gives 0.
    std::int64_t Normalize();
    // Rescales to `length` in place and returns the vector; a zero vector stays zero.
    VInt3& NormalizeTo(std::int32_t length);
    // This vector turned about the vertical axis (positive degrees turn +z toward +x),
    // flattened (y = 0) and of length 1000. The vector itself is unchanged.
    VInt3 RotateY(std::int32_t degrees) const;

    VInt3 operator+(VInt3 o) const { return Add(*this, o); }
    VInt3 operator-(VInt3 o) const { return Subtract(*this, o); }
    constexpr bool operator==(const VInt3&) const = default;
};

inline constexpr VInt3 VInt3::zero{0, 0, 0};
inline constexpr VInt3 VInt3::one{1000, 1000, 1000};
inline constexpr VInt3 VInt3::half{500, 500, 500};
inline constexpr VInt3 VInt3::forward{0, 0, 1000};
inline constexpr VInt3 VInt3::up{0, 1000, 0};
inline constexpr VInt3 VInt3::right{1000, 0, 0};

}  // namespace quillfen
