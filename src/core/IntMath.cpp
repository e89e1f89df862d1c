/*
 * Does the out-of-line part of the fixed-point maths. Scaling and transforming pass every quotient
 * through DivideRounded, and their products wrap rather than overflow. The sine lookup turns an
 * angle into an index and returns fractions over the table's own denominator. No call leaves state
 * behind for the next.
 */
#include "core/IntMath.h"

#include "core/IntMathTable.h"
#include "core/Wrapping.h"

namespace quillfen {

std::int32_t IntMath::Sqrt(std::int64_t n) {
    if (n < 1) return 0;
    // By pairs of bits from the top.
    if (n < (std::int64_t{1} << 32)) {
        auto value = static_cast<std::uint32_t>(n);
        std::uint32_t remainder = 0;
        std::uint32_t root = 0;
        for (int pass = 0; pass < 16; ++pass) {
            root <<= 1;
            remainder = (remainder << 2) | (value >> 30);
            value <<= 2;
            // root holds twice the result so far, so a one bit fits when remainder is at least
            // root + 1; that odd number is subtracted and the second increment restores the
            // doubling. For n = 9 the last two passes leave root at 2, then 6, and 6 >> 1 is 3.
            if (root < remainder) {
                ++root;
                remainder -= root;
                ++root;
            }
        }
        return static_cast<std::int32_t>((root >> 1) & 0xFFFFu);
    }
    auto value = static_cast<std::uint64_t>(n);
    std::uint64_t remainder = 0;
    std::uint64_t root = 0;
    for (int pass = 0; pass < 32; ++pass) {
        root <<= 1;
        remainder = (remainder << 2) | (value >> 62);
        value <<= 2;
        if (root < remainder) {
            ++root;
            remainder -= root;
            ++root;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(root >> 1));
}

std::int64_t IntMath::Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

VInt3 IntMath::Scale(VInt3 v, std::int64_t numerator, std::int64_t denominator) {
    const auto scale = [&](std::int32_t c) {
        // Multiplying first keeps the fraction for the rounding: 7 scaled by 1 / 2 gives 4, not 3.
        // A zero denominator gives 0.
        const std::int64_t product = Wrapping::Mul(static_cast<std::int64_t>(c), numerator);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(DivideRounded(product, denominator)));
    };
    return {scale(v.x), scale(v.y), scale(v.z)};
}

VInt3 IntMath::TransformPoint(VInt3 p, VInt3 axisX, VInt3 axisY, VInt3 axisZ, VInt3 t) {
    const auto component = [&](std::int32_t px, std::int32_t py, std::int32_t pz, std::int32_t tk) {
        // The three products are summed before the one division, so rounding happens once per
        // component.
        const std::int32_t s =
            Wrapping::Add(Wrapping::Add(Wrapping::Mul(p.x, px), Wrapping::Mul(p.y, py)), Wrapping::Mul(p.z, pz));
        return Wrapping::Add(tk, DivideRounded(s, std::int32_t{1000}));
    };
    return {component(axisX.x, axisY.x, axisZ.x, t.x), component(axisX.y, axisY.y, axisZ.y, t.y),
            component(axisX.z, axisY.z, axisZ.z, t.z)};
}

void IntMath::LookupFactorPair(VFactor& sine, VFactor& cosine, std::int64_t nom, std::int64_t den) {
    // GetIndex masks its result to 0..4095, so the subscripts need no range check.
    const auto index = static_cast<std::size_t>(IntMathTable::GetIndex(nom, den));
    sine = VFactor(IntMathTable::SinTable()[index], IntMathTable::denominator);
    cosine = VFactor(IntMathTable::CosTable()[index], IntMathTable::denominator);
}

}  // namespace quillfen
