// The painter's displacement of map positions by the noise.
#include <gtest/gtest.h>

#include "explore/map/ExploreMapPainter.h"

namespace quillfen::test {
namespace {

class ExploreMapPainterTest : public ::testing::Test {
protected:
    void TearDown() override { ExploreMapPainter::SetNoise(nullptr); }
    static void Uniform(float r, float g) {
        ExploreMapPainter::SetNoise(
            std::make_shared<NoiseTexture>(1, 1, std::vector<engine::Color>{{r, g, 0.3f, 1.0f}}));
    }
};

TEST_F(ExploreMapPainterTest, RedAndGreenMoveThePosition) {
    struct Case {
        float r, g, dx, dy;
    };
    const Case cases[] = {{0, 0, -80, -120}, {1, 1, 80, 120}, {0.5f, 0.5f, 0, 0}, {0.75f, 0.25f, 40, -60}};
    for (const Case& c : cases) {
        Uniform(c.r, c.g);
        const engine::Vector3 p = ExploreMapPainter::JitterPosition({10, 20, 5}, {3, 4, 9});
        EXPECT_FLOAT_EQ(p.x, 10 + c.dx);
        EXPECT_FLOAT_EQ(p.y, 20 + c.dy);
        EXPECT_FLOAT_EQ(p.z, 5);
    }
    ExploreMapPainter::SetNoise(nullptr);
    const engine::Vector3 still = ExploreMapPainter::JitterPosition({10, 20, 5}, {3, 4, 9});
    EXPECT_FLOAT_EQ(still.x, 10);
    EXPECT_FLOAT_EQ(still.y, 20);
}

TEST_F(ExploreMapPainterTest, TheOffsetMovesOnlyWhereTheNoiseIsSampled) {
    // Two texels across: red 0 on the left half, 1 on the right; sampled at the texel centres.
    ExploreMapPainter::SetNoise(
        std::make_shared<NoiseTexture>(2, 1, std::vector<engine::Color>{{0, 0.5f, 0, 1}, {1, 0.5f, 0, 1}}));
    const float left = 0.25f / ExploreMapPainter::SampleScale;
    const float right = 0.75f / ExploreMapPainter::SampleScale;
    EXPECT_NEAR(ExploreMapPainter::JitterPosition({left, 0, 0}, {}).x, left - 80, 0.01f);
    EXPECT_NEAR(ExploreMapPainter::JitterPosition({left, 0, 0}, {right - left, 0, 0}).x, left + 80, 0.01f);
    // Positions 1 / 0.003 apart sample coordinates 1 apart: the same texel.
    EXPECT_NEAR(ExploreMapPainter::JitterPosition({left + 1.0f / ExploreMapPainter::SampleScale, 0, 0}, {}).x,
                left + 1.0f / ExploreMapPainter::SampleScale - 80, 0.05f);
    // Halfway between the centres the colours blend.
    EXPECT_NEAR(ExploreMapPainter::SampleNoise({0.5f / ExploreMapPainter::SampleScale, 0, 0}).r, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace quillfen::test
