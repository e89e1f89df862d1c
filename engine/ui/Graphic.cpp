/*
 * Gives drawable components their rectangle, a default hit test over it, a plain image draw item,
 * and the clip area gathered by walking up the node tree.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rt = GetNode().GetComponent<RectTransform>();
    if (!rt) rt = GetNode().AddComponent<RectTransform>();
    return *rt;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransform::RectangleContainsScreenPoint(GetRectTransform(), screenPoint);
}

void Graphic::FillDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Image;
}

// The walk starts at the node itself, so a mask on it counts too, and disabled masks are passed
// over. No value means unclipped, which differs from an empty rectangle left by masks.
std::optional<Rect> Graphic::ClipRectAt(const Node& node) {
    std::optional<Rect> clip;
    for (const Node* n = &node; n; n = n->Parent()) {
        const RectMask2D* mask = n->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        const Rect r = mask->ScreenRect();
        clip = clip ? Rect::Intersect(*clip, r) : r;
    }
    return clip;
}

void Graphic::CopyGraphicTo(Graphic& other) const {
    other.color_ = color_;
    other.raycastTarget_ = raycastTarget_;
    other.material_ = material_;
}

}  // namespace quillfen::engine
