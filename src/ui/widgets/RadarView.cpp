/*
 * Builds the chart's mesh around the local origin. OnPopulateMesh walks the axes, joins each one
 * to the next with an area quad and lays the axis lines over them. GetAxisPoint supplies the
 * directions for both, and the two quad builders turn points into coloured vertices without
 * touching the mesh.
 */
#include "ui/widgets/RadarView.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace quillfen {
namespace {

// Both quad builders give their corners these texture coordinates, in order.
constexpr std::array<engine::Vector2, 4> kQuadUvs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

}  // namespace

std::shared_ptr<engine::Component> RadarView::Clone() const {
    auto copy = std::make_shared<RadarView>();
    CopyGraphicTo(*copy);
    copy->isFill = isFill;
    copy->fillPercent = fillPercent;
    copy->values = values;
    copy->angleOffset = angleOffset;
    copy->useStateLine = useStateLine;
    copy->lineColor = lineColor;
    copy->lineWidth = lineWidth;
    copy->lineLength = lineLength;
    return copy;
}

engine::Vector2 RadarView::GetAxisPoint(engine::Vector2 halfSize, int axis) const {
    const float count = static_cast<float>(values.size());
    // With five values the axes stand 72 degrees apart, so axis 2 lies at angleOffset + 144. The
    // division needs at least one value; OnPopulateMesh returns before calling this when there are
    // none.
    const float degrees = angleOffset + (360.0f / count) * static_cast<float>(axis);
    const float theta = degrees * 0.017453292f;
    return {halfSize.x * std::cos(theta), halfSize.y * std::sin(theta)};
}

std::array<engine::UiVertex, 4> RadarView::BuildAreaQuad(const std::array<engine::Vector2, 4>& positions) const {
    const engine::Color32 color = engine::Color32::From(GetColor());
    std::array<engine::UiVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = {positions[i].x, positions[i].y, 0.0f};
        quad[i].color = color;
        quad[i].uv0 = kQuadUvs[i];
    }
    return quad;
}

std::array<engine::UiVertex, 4> RadarView::BuildLineQuad(engine::Vector2 start, engine::Vector2 end) const {
    const engine::Vector2 d = end - start;
    // Perpendicular to the line; a line along x needs the y direction.
    engine::Vector2 w = d.y == 0.0f ? engine::Vector2{0.0f, 1.0f} : engine::Vector2{1.0f, -d.x / d.y};
    const float length = w.Magnitude();
    if (length > 0.0f) w = w / length;
    // Half the width goes to each side of the line, so a lineWidth of 0.5 offsets the corners by
    // 0.25.
    w = w * (lineWidth * 0.5f);
    // The corners run around the outline; swapping two neighbours would make the quad cross
    // itself.
    const std::array<engine::Vector2, 4> corners{start + w, end + w, end - w, start - w};
    const engine::Color32 color = engine::Color32::From(lineColor);
    std::array<engine::UiVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = {corners[i].x, corners[i].y, 0.0f};
        quad[i].color = color;
        quad[i].uv0 = kQuadUvs[i];
    }
    return quad;
}

void RadarView::AddQuad(engine::UiMesh& mesh, const std::array<engine::UiVertex, 4>& quad) const {
    mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
}

void RadarView::OnPopulateMesh(engine::UiMesh& mesh) const {
    const engine::Rect rect = GetRectTransform().GetRect();
    const engine::Vector2 half{rect.width / 2.0f, rect.height / 2.0f};
    // Cleared before the empty check, so a chart that has lost its values draws nothing instead of
    // its old shape.
    mesh.Clear();
    const int n = static_cast<int>(values.size());
    if (n == 0) return;
    auto outer = [&](int k) { return GetAxisPoint(half, k) * values[static_cast<std::size_t>(k)]; };
    // When filled, both inner corners fall on the centre and the quad becomes a triangle.
    // Otherwise a value of 0.5 with fillPercent 0.8 leaves a band from 0.4 to 0.5 of the axis.
    auto inner = [&](int k) { return isFill ? engine::Vector2{} : outer(k) * fillPercent; };
    auto axisLine = [&](int k) { AddQuad(mesh, BuildLineQuad({}, GetAxisPoint(half, k) * lineLength)); };
    for (int i = 0; i < n; ++i) {
        // The last wedge wraps round to axis 0 and closes the shape.
        const int j = i + 1 < n ? i + 1 : 0;
        AddQuad(mesh, BuildAreaQuad({outer(i), inner(i), inner(j), outer(j)}));
        // Each axis line is drawn after both wedges that touch it, so it lies on top.
        if (useStateLine) {
            if (i != 0) axisLine(i);
            if (i == n - 1) axisLine(0);
        }
    }
}

}  // namespace quillfen
