// One thing for the window backend to draw: a graphic's quad in screen
// pixels with its colour (group alpha applied), what fills it (sprite, text
// lines or mesh), and the clip rectangle of the scroll views around it.
// DrawList collects them in draw order; the headless run can inspect them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteRef.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLine.h"
#include "engine/ui/UiMesh.h"

namespace quillfen::engine {

enum class DrawKind : std::uint8_t { Image, Text, Mesh };

struct DrawItem {
    DrawKind kind = DrawKind::Image;
    NodeHandle node;
    int sortingOrder = 0;
    int depth = 0;
    Rect localRect;  // the graphic's rectangle in its local space
    // Local to screen: screen = origin + axisX * local.x + axisY * local.y.
    Vector2 origin, axisX{1, 0}, axisY{0, 1};
    std::array<Vector2, 4> corners{};  // screen: lower left, upper left, upper right, lower right
    Color color;                       // alpha already multiplied by the canvas groups
    std::optional<Rect> clip;          // screen rectangle outside which nothing shows
    std::string material;              // empty for the default material

    // Image
    SpriteRef sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text
    std::vector<TextLine> lines;
    std::string font;
    int fontSize = 0;
    float lineHeight = 0.0f;

    // Mesh, in local space
    UiMesh mesh;

    Vector2 LocalToScreen(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

}  // namespace quillfen::engine
