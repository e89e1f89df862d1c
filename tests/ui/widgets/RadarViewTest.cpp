// The radar chart's mesh: wedges and axis lines in their order, the vertex and
// triangle counts, the axis directions, bands when not filled, ellipses in
// non-square rectangles, and the line offsets.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RadarView.h"

namespace quillfen {
namespace {

using engine::Vector2;

class RadarViewTest : public ::testing::Test {
protected:
    RadarView& Chart(std::vector<float> values, Vector2 size = {200, 200}) {
        node_->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        RadarView* chart = node_->AddComponent<RadarView>();
        chart->values = std::move(values);
        chart->SetVerticesDirty();
        return *chart;
    }
    static Vector2 At(const engine::UiMesh& mesh, int i) {
        const auto& p = mesh.Vertices()[static_cast<std::size_t>(i)].position;
        return {p.x, p.y};
    }
    static void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 0.001f) << what;
        EXPECT_NEAR(got.y, want.y, 0.001f) << what;
    }
    engine::Node::Ptr node_ = engine::Node::Create("Radar");
};

TEST_F(RadarViewTest, ThreeAxesFromNinetyDegreesInTheirDrawingOrder) {
    RadarView& chart = Chart({1.0f, 0.5f, 1.0f});
    chart.angleOffset = 90.0f;
    chart.lineWidth = 2.0f;
    chart.SetVerticesDirty();
    const engine::UiMesh& mesh = chart.Mesh();
    ASSERT_EQ(mesh.VertexCount(), 24);
    ASSERT_EQ(mesh.TriangleCount(), 12);
    const float c = 86.60254f;  // 100 * cos 30
    const Vector2 expected[] = {
        // wedge 0: P0, centre, centre, P1
        {0, 100},
        {0, 0},
        {0, 0},
        {-c / 2, -25},
        // wedge 1
        {-c / 2, -25},
        {0, 0},
        {0, 0},
        {c, -50},
        // axis line 1 (to 210 degrees, 0.8 of the way), one unit either side
        {0.5f, -0.866025f},
        {-0.8f * c + 0.5f, -40.866025f},
        {-0.8f * c - 0.5f, -39.133975f},
        {-0.5f, 0.866025f},
        // wedge 2 closes back to axis 0
        {c, -50},
        {0, 0},
        {0, 0},
        {0, 100},
        // axis line 2 (330 degrees)
        {0.5f, 0.866025f},
        {0.8f * c + 0.5f, -39.133975f},
        {0.8f * c - 0.5f, -40.866025f},
        {-0.5f, -0.866025f},
        // axis line 0 last: straight up, offset along x
        {1, 0},
        {1, 80},
        {-1, 80},
        {-1, 0},
    };
    for (int i = 0; i < 24; ++i) ExpectNear(At(mesh, i), expected[i], "vertex " + std::to_string(i));
    // Each quad is the triangles ABC and CDA; corners carry (0,0) (0,1) (1,0) (1,1).
    const std::vector<std::uint32_t> firstQuad(mesh.Indices().begin(), mesh.Indices().begin() + 6);
    EXPECT_EQ(firstQuad, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.Vertices()[9].uv0, Vector2(0, 1));
    EXPECT_EQ(mesh.Vertices()[10].uv0, Vector2(1, 0));
}

TEST_F(RadarViewTest, CountsAndAxisEndsForFiveAndSixAxes) {
    for (const int n : {3, 5, 6}) {
        for (const bool lines : {true, false}) {
            node_ = engine::Node::Create("Radar");
            RadarView& chart = Chart(std::vector<float>(static_cast<std::size_t>(n), 0.5f));
            chart.useStateLine = lines;
            chart.SetVerticesDirty();
            const engine::UiMesh& mesh = chart.Mesh();
            EXPECT_EQ(mesh.VertexCount(), lines ? 8 * n : 4 * n) << n;
            EXPECT_EQ(mesh.TriangleCount(), lines ? 4 * n : 2 * n) << n;
            // Each wedge starts at its own axis' data point, half way out at 360 / n degree steps.
            for (int k = 0; k < n; ++k) {
                const int wedge = lines ? (k == 0 ? 0 : 4 + 8 * (k - 1)) : 4 * k;
                const float theta = (360.0f / static_cast<float>(n)) * static_cast<float>(k) * 0.017453292f;
                ExpectNear(At(mesh, wedge), {50 * std::cos(theta), 50 * std::sin(theta)},
                           std::to_string(n) + " axes, axis " + std::to_string(k));
            }
        }
    }
}

TEST_F(RadarViewTest, EdgeShapes) {
    // Nothing to draw: an empty mesh.
    EXPECT_EQ(Chart({}).Mesh().VertexCount(), 0);
    // One value: a wedge of no area back to itself, and axis line 0.
    node_ = engine::Node::Create("Radar");
    RadarView& single = Chart({1.0f});
    EXPECT_EQ(single.Mesh().VertexCount(), 8);
    ExpectNear(At(single.Mesh(), 0), At(single.Mesh(), 3), "the single wedge");
    // A band from 80 % to the values, an ellipse in a wide rectangle, a value past 1 and a negative one.
    node_ = engine::Node::Create("Radar");
    RadarView& band = Chart({1.5f, 1.0f, -1.0f, 1.0f}, {400, 100});
    band.isFill = false;
    band.useStateLine = false;
    band.SetVerticesDirty();
    const engine::UiMesh& mesh = band.Mesh();
    ExpectNear(At(mesh, 0), {300, 0}, "past the ellipse on x");
    ExpectNear(At(mesh, 1), {240, 0}, "inner edge at 80 %");
    ExpectNear(At(mesh, 3), {0, 50}, "half the height on y");
    ExpectNear(At(mesh, 2), {0, 40}, "inner edge of the next axis");
    ExpectNear(At(mesh, 8), {200, 0}, "a negative value points the other way");
}

TEST_F(RadarViewTest, ColoursAndTheRebuildAfterTheDirtyMark) {
    RadarView& chart = Chart({1.0f, 1.0f, 1.0f});
    chart.SetColor({1, 0, 0, 0.5f});
    chart.lineColor = {0, 0, 1, 1};
    chart.SetVerticesDirty();
    const engine::UiMesh& mesh = chart.Mesh();
    EXPECT_EQ(mesh.Vertices()[0].color, (engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(mesh.Vertices()[8].color, (engine::Color32{0, 0, 255, 255}));  // line 1
    chart.values = {1, 1, 1, 1, 1};
    chart.SetVerticesDirty();
    EXPECT_EQ(chart.Mesh().VertexCount(), 40);
}

}  // namespace
}  // namespace quillfen
