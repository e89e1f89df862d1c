// The painter's displacement of map positions by the noise.
#include <gtest/gtest.h>

#include <cmath>

#include "explore/map/ExploreMapPainter.h"

namespace quillfen::test {
namespace {

// Checks how the painter moves a map position by a noise colour: red shifts x, green shifts y, and
// 0.5 in a channel means no shift. Uniform builds a painter on a single texel, which gives the
// same colour at any position, so the size of the shift is tested apart from the sampling. The
// later tests use two texels and then the game's own noise to check where the colour is read.
ExploreMapPainter Uniform(float r, float g) {
    return ExploreMapPainter(std::make_shared<NoiseTexture>(1, 1, std::vector<engine::Color>{{r, g, 0.3f, 1.0f}}));
}

TEST(ExploreMapPainterTest, RedAndGreenMoveThePosition) {
    struct Case {
        float r, g, dx, dy;
    };
    // A channel c shifts by (c - 0.5) x 2 x amplitude: red 0.75 gives 0.5 x 80 = 40, green 0.25
    // gives -0.5 x 120 = -60.
    const Case cases[] = {{0, 0, -80, -120}, {1, 1, 80, 120}, {0.5f, 0.5f, 0, 0}, {0.75f, 0.25f, 40, -60}};
    for (const Case& c : cases) {
        const engine::Vector3 p = Uniform(c.r, c.g).JitterPosition({10, 20, 5}, {3, 4, 9});
        EXPECT_FLOAT_EQ(p.x, 10 + c.dx);
        EXPECT_FLOAT_EQ(p.y, 20 + c.dy);
        EXPECT_FLOAT_EQ(p.z, 5);
    }
    const engine::Vector3 still = ExploreMapPainter(nullptr).JitterPosition({10, 20, 5}, {3, 4, 9});
    EXPECT_FLOAT_EQ(still.x, 10);
    EXPECT_FLOAT_EQ(still.y, 20);
}

TEST(ExploreMapPainterTest, TheOffsetMovesOnlyWhereTheNoiseIsSampled) {
    // Two texels across: red 0 on the left half, 1 on the right; sampled at the texel centres.
    const ExploreMapPainter painter(
        std::make_shared<NoiseTexture>(2, 1, std::vector<engine::Color>{{0, 0.5f, 0, 1}, {1, 0.5f, 0, 1}}));
    // The two texel centres lie at 0.25 and 0.75 of the texture's width. Dividing by SampleScale
    // turns them into map positions.
    const float left = 0.25f / ExploreMapPainter::SampleScale;
    const float right = 0.75f / ExploreMapPainter::SampleScale;
    EXPECT_NEAR(painter.JitterPosition({left, 0, 0}, {}).x, left - 80, 0.01f);
    // The offset moves the sample to the red texel, so the shift turns from -80 to +80, while the
    // result still starts from left.
    EXPECT_NEAR(painter.JitterPosition({left, 0, 0}, {right - left, 0, 0}).x, left + 80, 0.01f);
    // Positions 1 / 0.003 apart sample coordinates 1 apart: the same texel.
    EXPECT_NEAR(painter.JitterPosition({left + 1.0f / ExploreMapPainter::SampleScale, 0, 0}, {}).x,
                left + 1.0f / ExploreMapPainter::SampleScale - 80, 0.05f);
    // Halfway between the centres the colours blend.
    EXPECT_NEAR(painter.SampleNoise({0.5f / ExploreMapPainter::SampleScale, 0, 0}).r, 0.5f, 1e-4f);
}

TEST(ExploreMapPainterTest, TheGamesNoiseIsTheSameOnEveryStartAndMovesTheNodes) {
    const std::shared_ptr<const NoiseTexture> noise = ExploreMapPainter::MapNoise();
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise, ExploreMapPainter::MapNoise());
    const ExploreMapPainter painter;
    const engine::Vector3 moved = painter.JitterPosition({200, 300, 0}, {});
    EXPECT_NE(moved, (engine::Vector3{200, 300, 0}));
    EXPECT_EQ(moved, painter.JitterPosition({200, 300, 0}, {}));
    EXPECT_LE(std::abs(moved.x - 200), ExploreMapPainter::HorizontalAmplitude);
    EXPECT_LE(std::abs(moved.y - 300), ExploreMapPainter::VerticalAmplitude);
}

}  // namespace
}  // namespace quillfen::test
