#include "ui/widgets/ImageBg.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "ui/widgets/Arrow.h"

namespace quillfen {

// A scene without an arrow simply shows none.
void ImageBg::OnBeginDrag(engine::PointerEventData& /*data*/) {
    if (Arrow* arrow = Arrow::Instance()) arrow->StartDrag(GetNode().Position());
}

void ImageBg::OnDrag(engine::PointerEventData& /*data*/) {
    Arrow* arrow = Arrow::Instance();
    if (!arrow) return;
    const engine::Vector3 p = GetNode().Position();
    // The pointer as the input reports it now, not the event's position.
    const engine::Vector2 pointer = engine::Input::MousePosition();
    const engine::Vector3 m{pointer.x, pointer.y, 0.0f};
    const float length = engine::Vector2::Distance({p.x, p.y}, {m.x, m.y});
    const engine::Vector3 delta = m - p;
    const float magnitude = delta.Magnitude();
    const engine::Vector3 d = magnitude > 0.00001f ? delta / magnitude : engine::Vector3{};
    arrow->OnDraging(length, std::atan2(d.y, d.x) * 57.29578f);
}

void ImageBg::OnEndDrag(engine::PointerEventData& /*data*/) {
    if (Arrow* arrow = Arrow::Instance()) arrow->EndDrag();
}

}  // namespace quillfen
