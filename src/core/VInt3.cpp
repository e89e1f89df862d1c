/*
 * Fixed-point vector maths, done on integers except for the conversion from floats and the double
 * result of sqrMagnitude. Where a product may outgrow 32 bits, Wide widens the factors first, and
 * Cut brings quotients back to component size. Normalize and NormalizeTo change the vector they
 * are called on, while RotateY leaves its own alone and returns a new one.
 */
#include "core/VInt3.h"

#include <cmath>

#include "core/FloatRounding.h"
#include "core/IntMath.h"
#include "core/Wrapping.h"

namespace quillfen {

namespace {

std::int32_t ToFixed(float f) {
    // One single-precision multiplication; the float product is exact in
    // double, so rounding it as a float gives the same integer.
    const float scaled = f * VInt3::FloatPrecision;
    return FloatRounding::RoundHalfEvenToInt(scaled);
}

std::int64_t Wide(std::int32_t v) {
    return static_cast<std::int64_t>(v);
}

// Keeps the low 32 bits without saturating: 4294967301 becomes 5.
std::int32_t Cut(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

VInt3 VInt3::FromVector3(engine::Vector3 v) {
    return {ToFixed(v.x), ToFixed(v.y), ToFixed(v.z)};
}

VInt3 VInt3::Add(VInt3 a, VInt3 b) {
    return {Wrapping::Add(a.x, b.x), Wrapping::Add(a.y, b.y), Wrapping::Add(a.z, b.z)};
}

VInt3 VInt3::Subtract(VInt3 a, VInt3 b) {
    return {Wrapping::Sub(a.x, b.x), Wrapping::Sub(a.y, b.y), Wrapping::Sub(a.z, b.z)};
}

// The result carries the scale twice, so two vectors (1000, 0, 0) give 1000000. It stays in 32
// bits; DotXZ widens first and suits long vectors.
std::int32_t VInt3::Dot(VInt3 a, VInt3 b) {
    return Wrapping::Add(Wrapping::Add(Wrapping::Mul(a.x, b.x), Wrapping::Mul(a.y, b.y)), Wrapping::Mul(a.z, b.z));
}

std::int64_t VInt3::DotXZ(VInt3 a, VInt3 b) {
    return Wrapping::Add(Wrapping::Mul(Wide(a.x), Wide(b.x)), Wrapping::Mul(Wide(a.z), Wide(b.z)));
}

VInt3 VInt3::Cross(VInt3 a, VInt3 b) {
    const auto part = [](std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s) {
        // Dividing by 1000 takes the second scale out again: (1000, 0, 0) with (0, 0, 1000) gives
        // (0, -1000, 0).
        return IntMath::DivideRounded(Wrapping::Sub(Wrapping::Mul(p, q), Wrapping::Mul(r, s)), std::int32_t{1000});
    };
    return {part(a.y, b.z, a.z, b.y), part(a.z, b.x, a.x, b.z), part(a.x, b.y, a.y, b.x)};
}

std::int64_t VInt3::sqrMagnitudeLong() const {
    // One square is at most 2^62 and fits; only the sum can pass the 64-bit range.
    return Wrapping::Add(Wrapping::Add(Wide(x) * Wide(x), Wide(y) * Wide(y)), Wide(z) * Wide(z));
}

std::int64_t VInt3::sqrMagnitudeLong2D() const {
    return Wrapping::Add(Wide(x) * Wide(x), Wide(z) * Wide(z));
}

double VInt3::sqrMagnitude() const {
    const double dx = x, dy = y, dz = z;
    return (dx * dx + dy * dy) + dz * dz;
}

VInt3 VInt3::abs() const {
    const auto a = [](std::int32_t v) { return v < 0 ? Wrapping::Neg(v) : v; };
    return {a(x), a(y), a(z)};
}

std::int64_t VInt3::Normalize() {
    // The factor 128 gives the integer root seven more bits of precision. For (3000, 0, 4000) m is
    // 640000, the vector becomes (600, 0, 800), and m >> 7 returns the old length, 5000.
    const std::int64_t sx = Wide(x) * 128, sy = Wide(y) * 128, sz = Wide(z) * 128;
    const std::int64_t d =
        Wrapping::Add(Wrapping::Add(Wrapping::Mul(sx, sx), Wrapping::Mul(sy, sy)), Wrapping::Mul(sz, sz));
    if (d == 0) return 0;
    const std::int64_t m = IntMath::Sqrt(d);
    x = Cut(IntMath::DivideRounded(Wide(x) * 128000, m));
    y = Cut(IntMath::DivideRounded(Wide(y) * 128000, m));
    z = Cut(IntMath::DivideRounded(Wide(z) * 128000, m));
    return m >> 7;
}

VInt3& VInt3::NormalizeTo(std::int32_t length) {
    const std::int32_t sx = Wrapping::Mul(x, 100), sy = Wrapping::Mul(y, 100), sz = Wrapping::Mul(z, 100);
    const std::int64_t d = Wrapping::Add(Wrapping::Add(Wide(sx) * Wide(sx), Wide(sy) * Wide(sy)), Wide(sz) * Wide(sz));
    // A zero vector has no direction and stays as it is, which also keeps the root from being a
    // zero divisor.
    if (d == 0) return *this;
    const std::int64_t m = IntMath::Sqrt(d);
    x = Cut(IntMath::DivideRounded(Wrapping::Mul(Wide(sx), Wide(length)), m));
    y = Cut(IntMath::DivideRounded(Wrapping::Mul(Wide(sy), Wide(length)), m));
    z = Cut(IntMath::DivideRounded(Wrapping::Mul(Wide(sz), Wide(length)), m));
    return *this;
}

VInt3 VInt3::RotateY(std::int32_t degrees) const {
    VFactor s, c;
    // 31416 / 1800000 stands for pi / 180.
    IntMath::LookupFactorPair(s, c, Wrapping::Mul(degrees, 31416), 1800000);
    // Both ratios are brought to the common denominator d, a for the cosine and b for the sine, so
    // each component is divided and rounded once. With sine 1 and cosine 0, (1000, 0, 0) turns to
    // (0, 0, -1000).
    const std::int64_t a = s.den * c.nom;
    const std::int64_t b = s.nom * c.den;
    const std::int64_t d = c.den * s.den;
    VInt3 turned(Cut(IntMath::DivideRounded(Wrapping::Add(Wrapping::Mul(a, Wide(x)), Wrapping::Mul(b, Wide(z))), d)), 0,
                 Cut(IntMath::DivideRounded(Wrapping::Sub(Wrapping::Mul(a, Wide(z)), Wrapping::Mul(b, Wide(x))), d)));
    // The y part is dropped and the length set to about 1000, so this turns directions, not
    // positions.
    return turned.NormalizeTo(1000);
}

}  // namespace quillfen
