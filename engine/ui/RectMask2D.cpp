/*
 * Gives a mask's clipping area as the upright box around the four world corners of its node's
 * rectangle, so a rotated node clips to the box enclosing it.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

Rect RectMask2D::ScreenRect() const {
    const RectTransform* rt = RectTransform::Of(NodePtr());
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace quillfen::engine
