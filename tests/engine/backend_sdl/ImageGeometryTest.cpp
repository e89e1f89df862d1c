// Filled images cover the share of their rectangle that the amount says,
// starting at their origin and turning the way they are told.
#include <gtest/gtest.h>

#include "engine/backend_sdl/ImageGeometry.h"

namespace quillfen::test {
namespace {

using namespace engine;

Vector2 Centroid(const std::vector<Vector2>& fan) {
    Vector2 sum;
    float area = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0];
        const Vector2 b = fan[i + 1] - fan[0];
        const float t = std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
        sum += (fan[0] + fan[i] + fan[i + 1]) * (t / 3.0f);
        area += t;
    }
    return area > 0 ? sum / area : Vector2{};
}

TEST(ImageGeometryTest, FilledAreaFollowsAmountOriginAndDirection) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 centroid;  // where the covered part lies
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, {0.125f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.25f, {0.875f, 0.5f}},
        {FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.75f}},
        {FillMethod::Radial360, 0, true, 0.25f, {0.25f, 0.25f}},   // from the bottom towards the left
        {FillMethod::Radial360, 0, false, 0.25f, {0.75f, 0.25f}},  // from the bottom towards the right
        {FillMethod::Radial360, 2, true, 0.25f, {0.75f, 0.75f}},
        {FillMethod::Radial180, 0, true, 0.5f, {0.25f, 0.5f}},  // left half of the dome
        {FillMethod::Radial90, 0, true, 0.5f, {1.0f / 3.0f, 2.0f / 3.0f}},
        {FillMethod::Radial90, 0, false, 0.5f, {2.0f / 3.0f, 1.0f / 3.0f}},
    };
    for (const Case& c : cases) {
        const auto fan = ImageGeometry::FillPolygon(c.method, c.origin, c.clockwise, c.amount);
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << (c.clockwise ? " cw " : " ccw ") << c.amount);
        EXPECT_NEAR(ImageGeometry::FanArea(fan), c.amount, 1e-4f);
        const Vector2 centre = Centroid(fan);
        // Quadrant-sized areas have their centroid near the quadrant's centre; compare loosely.
        EXPECT_NEAR(centre.x, c.centroid.x, 0.08f);
        EXPECT_NEAR(centre.y, c.centroid.y, 0.08f);
    }
}

TEST(ImageGeometryTest, EmptyAndFullAmounts) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                         FillMethod::Radial360}) {
        EXPECT_TRUE(ImageGeometry::FillPolygon(m, 0, true, 0.0f).empty());
        EXPECT_TRUE(ImageGeometry::FillPolygon(m, 0, true, std::nanf("")).empty());
        EXPECT_NEAR(ImageGeometry::FanArea(ImageGeometry::FillPolygon(m, 3, false, 1.0f)), 1.0f, 1e-4f);
        EXPECT_NEAR(ImageGeometry::FanArea(ImageGeometry::FillPolygon(m, -1, true, 7.0f)), 1.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace quillfen::test
