// RadarView: a radar (spider) chart graphic: one axis per value, spread evenly
// around the rectangle's pivot, the area out to each value filled in the
// graphic's colour (or, with isFill off, a band from fillPercent of each value
// out to the value), and axis lines from the centre in their own colour. A
// value of 1 reaches the ellipse inscribed in the rectangle. The role screens
// assign values and mark the graphic dirty; it rebuilds before the next drawing.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/MeshGraphic.h"

namespace quillfen {

class RadarView : public engine::MeshGraphic {
public:
    static constexpr std::string_view ClassName = "RadarView";

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // The end of the axis at full length (value 1) for the present number of values.
    engine::Vector2 GetAxisPoint(engine::Vector2 halfSize, int axis) const;
    std::array<engine::UiVertex, 4> BuildAreaQuad(const std::array<engine::Vector2, 4>& positions) const;
    std::array<engine::UiVertex, 4> BuildLineQuad(engine::Vector2 start, engine::Vector2 end) const;

    bool isFill = true;
    float fillPercent = 0.8f;
    std::vector<float> values;
    float angleOffset = 0.0f;  // degrees, counter-clockwise from +x
    bool useStateLine = true;
    engine::Color lineColor = engine::Color::White();
    float lineWidth = 0.5f;
    float lineLength = 0.8f;

protected:
    void OnPopulateMesh(engine::UiMesh& mesh) const override;

private:
    void AddQuad(engine::UiMesh& mesh, const std::array<engine::UiVertex, 4>& quad) const;
};

}  // namespace quillfen
