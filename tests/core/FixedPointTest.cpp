/*
 * Pins the exact results of fixed-point arithmetic in which 1000 stands for one unit of length and
 * 10000 for a sine of 1. The tests build on one another: float rounding first, then integer
 * division and roots, then the sine tables, and last the vector operations whose expected values
 * depend on that rounding. Two tie rules are in play and must not be mixed: floats round halves to
 * the even neighbour, integer quotients round halves away from zero. Each test is a table of
 * literal inputs and outputs, so a change in the last digit shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/FloatRounding.h"
#include "core/IntMath.h"
#include "core/IntMathTable.h"
#include "core/VInt3.h"

namespace quillfen {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(FloatRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    // The magnitude does not decide a tie, evenness does: 2.5 goes down to 2 while 3.5 goes up to
    // 4. For -0.5 a result of -0.0 passes too, because the comparison treats both zeros as equal.
    // 16777216 is 2^24, where floats no longer have fraction bits, so the value must come back
    // unchanged.
    for (const Case& c :
         {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{-0.5f, 0},
          Case{2.4999f, 2}, Case{2.5001f, 3}, Case{-2.5001f, -3}, Case{7.0f, 7}, Case{16777216.0f, 16777216.0f}}) {
        EXPECT_EQ(FloatRounding::RoundHalfEven(c.in), c.out) << c.in;
    }
    // A plain cast of NaN or of 3e9 to a 32-bit integer is undefined in C++, so these results have
    // to come from explicit handling: zero for NaN, the nearest limit for values out of range.
    EXPECT_EQ(FloatRounding::RoundHalfEvenToInt(std::nanf("")), 0);
    EXPECT_EQ(FloatRounding::RoundHalfEvenToInt(3e9f), kMax32);
    EXPECT_EQ(FloatRounding::RoundHalfEvenToInt(-3e9f), kMin32);
    EXPECT_EQ(FloatRounding::RoundHalfEvenToInt(-12.5f), -12);
}

// The integer rounding takes a shortcut below 2^22; it must give what the float rounding
// gives for every float, the halves, the edges of the shortcut and its neighbours above.
TEST(FloatRounding, TheIntegerRoundingAgreesWithTheFloatRoundingOnEveryKindOfFloat) {
    // The cast is defined only while the rounded value fits in 32 bits, so any float added to the
    // list below must stay inside that range.
    const auto viaFloat = [](float f) { return static_cast<std::int32_t>(FloatRounding::RoundHalfEven(f)); };
    // Between 2^22 and 2^23 floats are still 0.5 apart, so ties exist above the shortcut's edge
    // too; 8388607.5 is the last of them. 0.49999997 is the largest float below one half: adding
    // 0.5 to it in float gives 1, so rounding by "add a half and truncate" would fail here.
    std::vector<float> values = {4194303.5f, 4194304.0f, 4194304.5f, -4194303.5f, -4194304.5f, 8388607.5f,
                                 -8388607.5f, 0.49999997f, -0.49999997f, -0.0f, 1e-30f};
    // Every step of 1/8 between -2^10 and 2^10 (all halves included), and a spread of bit patterns.
    for (int i = -8192; i <= 8192; ++i) values.push_back(static_cast<float>(i) / 8.0f);
    // 0x4F000000 is the bit pattern of 2^31, so the samples stop just short of what the cast in
    // viaFloat can take. Stepping through bit patterns instead of values spreads the samples over
    // all the exponents below that, tiny numbers included.
    for (std::uint32_t bits = 0; bits < 0x4F000000u; bits += 0x00012345u) {
        float f = 0.0f;
        std::memcpy(&f, &bits, sizeof f);
        values.push_back(f);
        values.push_back(-f);
    }
    for (const float f : values) ASSERT_EQ(FloatRounding::RoundHalfEvenToInt(f), viaFloat(f)) << f;
}

TEST(IntMath, DivideRoundedSendsHalvesAwayFromZeroAndNeverTraps) {
    struct Case {
        std::int64_t a, b, q;
    };
    // A zero divisor yields 0 instead of trapping. 1499 / 1000 stays at 1 and 1500 / 1000 becomes
    // 2, which puts the tie exactly at the half. The sign of the quotient, not of either operand,
    // gives the direction: 5 / -2 is -3.
    const std::vector<Case> cases = {
        {5, 2, 3},       {-5, 2, -3},
        {5, -2, -3},     {-5, -2, 3},
        {7, 2, 4},       {7, 0, 0},
        {-7, -1, 7},     {0, -2, 0},
        {1500, 1000, 2}, {-1500, 1000, -2},
        {1499, 1000, 1}, {1, 3, 0},
        {2, 3, 1},       {kMin32, -1, -std::int64_t{kMin32}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntMath::DivideRounded(c.a, c.b), c.q) << c.a << " / " << c.b << " (64-bit)";
        // The 32-bit overload is checked only where the quotient fits. kMin32 / -1 is 2147483648,
        // one more than kMax32, so that row runs in 64 bits alone.
        if (c.a >= kMin32 && c.a <= kMax32 && c.q >= kMin32 && c.q <= kMax32) {
            EXPECT_EQ(IntMath::DivideRounded(static_cast<std::int32_t>(c.a), static_cast<std::int32_t>(c.b)), c.q)
                << c.a << " / " << c.b << " (32-bit)";
        }
    }
    // The true quotient does not fit the operand type, and the hardware division traps on some
    // processors. The typed -1 keeps both arguments the same width, which selects the overload
    // meant.
    EXPECT_EQ(IntMath::DivideRounded(kMin32, std::int32_t{-1}), kMin32) << "wraps like the negation";
    EXPECT_EQ(IntMath::DivideRounded(kMin64, std::int64_t{-1}), kMin64);
}

TEST(IntMath, SqrtIsTheFloorOfTheRootOnBothPaths) {
    struct Case {
        std::int64_t n;
        std::int32_t root;
    };
    // 2^32 - 1 and 2^32 lie on either side of the 32-bit range. 2^62 - 1 becomes 2^62 when
    // converted to double, whose root 2^31 would overflow the result, so the floor has to hold
    // against that rounding too.
    for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{99, 9},
                          Case{(std::int64_t{1} << 32) - 1, 65535}, Case{std::int64_t{1} << 32, 65536},
                          Case{16384016384, 128000}, Case{(std::int64_t{1} << 62) - 1, 2147483647}}) {
        EXPECT_EQ(IntMath::Sqrt(c.n), c.root) << c.n;
    }
}

TEST(IntMath, ClampScaleAndTransformPoint) {
    EXPECT_EQ(IntMath::Clamp(5, 10, 0), 10) << "min is tested first";
    EXPECT_EQ(IntMath::Clamp(50, 0, 10), 10);
    EXPECT_EQ(IntMath::Clamp(-1, 0, 10), 0);
    // 3 * 1 / 2 is 1.5 and goes to 2, the tie rule of DivideRounded; a zero denominator gives the
    // zero vector.
    EXPECT_EQ(IntMath::Scale({1000, -1500, 3}, 1, 2), VInt3(500, -750, 2));
    EXPECT_EQ(IntMath::Scale({1000, -1500, 3}, 1, 0), VInt3::zero);

    // The arguments are the local point, the three axes and the origin. Axes have length 1000, so
    // the products are divided by 1000 again: 1000 * 1000 / 1000 + 5000 = 6000.
    EXPECT_EQ(IntMath::TransformPoint({1000, 0, 0}, VInt3::right, VInt3::up, VInt3::forward, {5000, 0, 0}),
              VInt3(6000, 0, 0));
    // 1 * 500 / 1000 is exactly one half, so both signs are tried to show it moves away from zero.
    EXPECT_EQ(IntMath::TransformPoint({1, 0, 0}, {500, 0, 0}, VInt3::up, VInt3::forward, VInt3::zero), VInt3(1, 0, 0));
    EXPECT_EQ(IntMath::TransformPoint({-1, 0, 0}, {500, 0, 0}, VInt3::up, VInt3::forward, VInt3::zero),
              VInt3(-1, 0, 0));
    // A box facing +x: its local forward offset lands on world +x.
    const VInt3 facing = VInt3::right;
    const VInt3 side = VInt3::Cross(VInt3::up, facing);
    EXPECT_EQ(IntMath::TransformPoint({0, 0, 2000}, side, VInt3::up, facing, {100, 0, 100}), VInt3(2100, 0, 100));
}

TEST(IntMathTable, TablesFollowTheRoundedSineAndCosine) {
    const auto& sin = IntMathTable::SinTable();
    const auto& cos = IntMathTable::CosTable();
    // Entry 1 is 10000 * sin(2 pi / 4096) = 15.34, stored as 15. The cosine first drops at entry
    // 7, where 9999.42 rounds down; entry 6 is 9999.58 and still rounds up.
    EXPECT_EQ(std::vector<int>(sin.begin(), sin.begin() + 8), (std::vector<int>{0, 15, 31, 46, 61, 77, 92, 107}));
    EXPECT_EQ(std::vector<int>(cos.begin(), cos.begin() + 8),
              (std::vector<int>{10000, 10000, 10000, 10000, 10000, 10000, 10000, 9999}));
    struct Quarter {
        int index, sin, cos;
    };
    for (const Quarter& q :
         {Quarter{0, 0, 10000}, Quarter{1024, 10000, 0}, Quarter{2048, 0, -10000}, Quarter{3072, -10000, 0}}) {
        EXPECT_EQ(sin[q.index], q.sin) << q.index;
        EXPECT_EQ(cos[q.index], q.cos) << q.index;
    }
    // The exact values are symmetric and never ties, so the rounded tables must be too.
    for (int i = 0; i < IntMathTable::count; ++i) {
        // A quarter turn is 1024 entries. The mask wraps negative indices: for i = 0, -1024
        // becomes 3072, and the cosine there is 0, like the sine at 0.
        ASSERT_EQ(sin[static_cast<std::size_t>(i)], cos[static_cast<std::size_t>((i - 1024) & IntMathTable::mask)])
            << i;
        ASSERT_EQ(sin[static_cast<std::size_t>(i)], -sin[static_cast<std::size_t>((-i) & IntMathTable::mask)]) << i;
    }
}

TEST(IntMathTable, IndexIsTheTruncatedAngleWrappedIntoTheTable) {
    struct Case {
        std::int64_t nom, den;
        int index;
    };
    // One radian is 651.9 entries and is cut to 651. Minus one radian is cut toward zero to -651
    // and then wrapped to 4096 - 651 = 3445; rounding down before the wrap would give 3444. A zero
    // denominator gives index 0.
    for (const Case& c : {Case{1, 0, 0}, Case{1, 1, 651}, Case{-1, 1, 3445}, Case{62832, 10000, 0},
                          Case{31416, 10000, 2048}, Case{0, 5, 0}}) {
        EXPECT_EQ(IntMathTable::GetIndex(c.nom, c.den), c.index) << c.nom << " / " << c.den;
    }
}

TEST(VInt3, FromVector3ScalesInFloatAndRoundsHalfToEven) {
    struct Case {
        float in;
        std::int32_t out;
    };
    // 0.0005f is slightly more than 0.0005. Multiplied by 1000 in float it becomes exactly 0.5 and
    // goes to 0; in double it would stay above the tie and give 1.
    for (const Case& c : {Case{0.0625f, 62}, Case{0.1875f, 188}, Case{-0.0625f, -62}, Case{-0.1875f, -188},
                          Case{0.0015f, 2}, Case{0.0005f, 0}, Case{1.2345f, 1234}, Case{-3.0f, -3000}}) {
        EXPECT_EQ(VInt3::FromVector3({c.in, 0, 0}).x, c.out) << c.in;
        EXPECT_EQ(VInt3(engine::Vector3{0, 0, c.in}).z, c.out) << c.in;
    }
}

TEST(VInt3, ArithmeticWrapsIn32BitsAndWidensWhereSaid) {
    EXPECT_EQ(VInt3::Add({kMax32, 0, 0}, {1, 0, 0}), VInt3(kMin32, 0, 0));
    EXPECT_EQ(VInt3::Subtract({kMin32, 5, 0}, {1, 2, 0}), VInt3(kMax32, 3, 0));
    // The negation of kMin32 does not fit in 32 bits, so its absolute value is still negative.
    // Callers cannot rely on abs() being at least 0.
    EXPECT_EQ(VInt3(kMin32, -3, 4).abs(), VInt3(kMin32, 3, 4));
    EXPECT_EQ(VInt3::Dot({1000, 2, 3}, {1000, 4, 5}), 1000023);
    // The y of 9 would add 81 if it were counted. The sum of 2 * 10^10 is beyond 32 bits, so the
    // products must be widened before they are multiplied.
    EXPECT_EQ(VInt3::DotXZ({100000, 9, 100000}, {100000, 9, 100000}), 20000000000);
    EXPECT_EQ(VInt3(100000, 100000, 0).sqrMagnitudeLong(), 20000000000);
    EXPECT_EQ(VInt3(3, 100, 4).sqrMagnitudeLong2D(), 25);
    EXPECT_EQ(VInt3(3, 100, -4).xz(), VInt2(3, -4)) << "the ground plane keeps x and takes z as its y";
    EXPECT_DOUBLE_EQ(VInt3(100000, 100000, 100000).sqrMagnitude(), 3e10);
    // The product is divided by 1000, so two unit vectors at right angles give another unit
    // vector. Swapping the operands flips the sign.
    EXPECT_EQ(VInt3::Cross(VInt3::up, VInt3::forward), VInt3::right);
    EXPECT_EQ(VInt3::Cross(VInt3::forward, VInt3::up), VInt3(-1000, 0, 0));
    EXPECT_EQ(VInt3::Cross({707, 0, 707}, VInt3::up), VInt3(-707, 0, 707));
}

TEST(VInt3, NormalizeRescalesToLength1000AndReturnsTheOldLength) {
    struct Case {
        VInt3 in, out;
        std::int64_t length;
    };
    // For (1, 1, 0) the returned length is the root 1.41 cut to 1, yet the components are 707:
    // scaling by the returned length would give 1000. A zero vector stays zero and reports 0.
    for (const Case& c :
         {Case{{3, 0, 4}, {600, 0, 800}, 5}, Case{{1, 1, 0}, {707, 707, 0}, 1}, Case{{-2, 0, 0}, {-1000, 0, 0}, 2},
          Case{{0, 0, 0}, {0, 0, 0}, 0}, Case{{1000, 0, 1}, {1000, 0, 1}, 1000}}) {
        VInt3 v = c.in;
        EXPECT_EQ(v.Normalize(), c.length);
        EXPECT_EQ(v, c.out);
    }
    struct ToCase {
        VInt3 in;
        std::int32_t length;
        VInt3 out;
    };
    // (1, 0, 1) gives 709 here, as 1000 / 1.41 does, where Normalize gives 707 per component on a
    // diagonal. The two are not interchangeable where exact results matter.
    for (const ToCase& c : {ToCase{{3, 0, 4}, 1000, {600, 0, 800}}, ToCase{{1, 0, 1}, 1000, {709, 0, 709}},
                            ToCase{{0, 0, 0}, 1000, {0, 0, 0}}, ToCase{{0, -7, 0}, 250, {0, -250, 0}}}) {
        VInt3 v = c.in;
        EXPECT_EQ(v.NormalizeTo(c.length), c.out);
        EXPECT_EQ(v, c.out) << "in place";
    }
}

TEST(VInt3, RotateYTurnsForwardTowardRightThroughTheTables) {
    struct Case {
        std::int32_t degrees;
        VInt3 out;
    };
    // At 30 degrees the table sine lies just under one half, and 500 comes from rounding the
    // scaled product, not cutting it. 360 degrees must match 0 exactly.
    for (const Case& c :
         {Case{90, {1000, 0, 0}}, Case{-90, {-1000, 0, 0}}, Case{45, {707, 0, 707}}, Case{30, {500, 0, 866}},
          Case{180, {0, 0, -1000}}, Case{1, {17, 0, 1000}}, Case{0, VInt3::forward}, Case{360, VInt3::forward}}) {
        EXPECT_EQ(VInt3::forward.RotateY(c.degrees), c.out) << c.degrees;
    }
    const VInt3 tilted{0, 500, 2000};
    EXPECT_EQ(tilted.RotateY(90), VInt3(1000, 0, 0)) << "flattened to a unit direction";
    EXPECT_EQ(tilted, VInt3(0, 500, 2000)) << "the vector itself is unchanged";
}

}  // namespace
}  // namespace quillfen
