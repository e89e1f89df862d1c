// The integer routines of the fixed-point maths used by the collision shapes:
// rounding division, integer square root, clamping, scaling, frame transforms
// and table sines. Pure functions; no division ever traps.
#pragma once

#include <cstdint>

#include "core/VFactor.h"
#include "core/VInt3.h"
#include "core/Wrapping.h"

namespace quillfen {

class IntMath {
public:
    // a / b to the nearest integer, halves away from zero. 0 for b = 0; -a (wrapped) for b = -1.
    static std::int64_t DivideRounded(std::int64_t a, std::int64_t b) { return DivideRoundedImpl(a, b); }
    static std::int32_t DivideRounded(std::int32_t a, std::int32_t b) { return DivideRoundedImpl(a, b); }
    // The largest r with r * r <= n; 0 for n < 1.
    static std::int32_t Sqrt(std::int64_t n);
    // min when value < min, else max when value > max, else value.
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    // Each component times numerator / denominator, rounded; 64-bit product, cut to 32 bits.
    static VInt3 Scale(VInt3 v, std::int64_t numerator, std::int64_t denominator);
    // The point expressed in the frame of the three axes (length 1000), moved by translation.
    static VInt3 TransformPoint(VInt3 point, VInt3 axisX, VInt3 axisY, VInt3 axisZ, VInt3 translation);
    // Sine and cosine over 10000 of the angle nom / den radians, from the tables.
    static void LookupFactorPair(VFactor& sine, VFactor& cosine, std::int64_t nom, std::int64_t den);

private:
    // Inline: the shapes divide in their innermost tests.
    template <class Int>
    static Int DivideRoundedImpl(Int a, Int b) {
        if (b == 0) return 0;
        // Dividing the minimum by -1 would trap; -1 is plain negation.
        if (b == -1) return Wrapping::Neg(a);
        const Int half = b / 2;
        const bool oppositeSigns = (a ^ b) < 0;
        const Int shifted = oppositeSigns ? Wrapping::Sub(a, half) : Wrapping::Add(a, half);
        return shifted / b;
    }
};

}  // namespace quillfen
