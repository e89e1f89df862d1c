/*
 * Answers whether two frames would draw alike by comparing them field by field, from the frame
 * down through quads and items to text runs and mesh vertices. Lists are compared in order and
 * with both ends given, so a different length or a changed order counts as a difference.
 */
#include "engine/backend_sdl/FrameContent.h"

#include <algorithm>

namespace quillfen::engine {
namespace {

bool SameRun(const TextRun& a, const TextRun& b) {
    return a.text == b.text && a.color == b.color && a.size == b.size && a.x == b.x && a.width == b.width &&
           a.drop == b.drop;
}

bool SameLine(const TextLine& a, const TextLine& b) {
    return a.x == b.x && a.top == b.top && a.width == b.width && a.height == b.height &&
           std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), SameRun);
}

bool SameVertex(const UiVertex& a, const UiVertex& b) {
    return a.position == b.position && a.color == b.color && a.uv0 == b.uv0;
}

bool SameMesh(const UiMesh& a, const UiMesh& b) {
    return a.Indices() == b.Indices() && std::equal(a.Vertices().begin(), a.Vertices().end(), b.Vertices().begin(),
                                                    b.Vertices().end(), SameVertex);
}

}  // namespace

bool FrameContent::SameQuad(const ScreenQuad& a, const ScreenQuad& b) {
    return a.corners == b.corners && a.depth == b.depth && a.color == b.color && a.sprite == b.sprite &&
           a.layer == b.layer;
}

bool FrameContent::SameItem(const DrawItem& a, const DrawItem& b) {
    // Fields shared by the kinds come first; the switch then reads just those that belong to this
    // kind. An image whose leftover `fontSize` differs therefore still counts as the same. A new
    // drawn field must be added here, or a change in it alone would leave the old frame showing.
    if (a.kind != b.kind || !(a.localRect == b.localRect) || !(a.origin == b.origin) || !(a.axisX == b.axisX) ||
        !(a.axisY == b.axisY) || a.corners != b.corners || !(a.color == b.color) || a.clip != b.clip ||
        a.material != b.material) {
        return false;
    }
    switch (a.kind) {
        case DrawKind::Image:
            return a.sprite == b.sprite && a.imageType == b.imageType && a.fillMethod == b.fillMethod &&
                   a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise;
        case DrawKind::Text:
            return a.font == b.font && a.fontSize == b.fontSize && a.lineHeight == b.lineHeight &&
                   std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end(), SameLine);
        case DrawKind::Mesh:
            return a.sprite == b.sprite && SameMesh(a.mesh, b.mesh);
    }
    // Reached for a kind without a case above: such items count as different, which costs a redraw
    // but never keeps a stale picture.
    return false;
}

bool FrameContent::Same(const FrameContent& a, const FrameContent& b) {
    return a.pixels == b.pixels &&
           std::equal(a.world.begin(), a.world.end(), b.world.begin(), b.world.end(), SameQuad) &&
           std::equal(a.ui.begin(), a.ui.end(), b.ui.begin(), b.ui.end(), SameItem);
}

}  // namespace quillfen::engine
