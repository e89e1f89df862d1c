#include "ui/widgets/Arrow.h"

namespace quillfen {
namespace {

engine::ComponentRef<Arrow>& Current() {
    // Never destroyed: at exit statics reach one another in no fixed order.
    static auto* current = new engine::ComponentRef<Arrow>();
    return *current;
}

}  // namespace

void Arrow::Awake() {
    Current() = engine::ComponentRef<Arrow>(this);
    GetNode().SetActive(false);
    rect_ = engine::RectTransform::Of(NodePtr());
    angles_ = {};
}

void Arrow::OnDestroy() {
    if (Current().Get() == this) Current() = {};
}

Arrow* Arrow::Instance() {
    return Current().Get();
}

void Arrow::StartDrag(engine::Vector3 worldPosition) {
    GetNode().SetActive(true);
    // Settle the rectangles first, so the move below is taken as the arrow's new place.
    if (engine::RectTransform* rect = rect_.Get()) rect->ResolveChain();
    GetNode().SetPosition(worldPosition);
}

void Arrow::OnDraging(float length, float angle) {
    if (engine::RectTransform* rect = rect_.Get()) {
        const float scaleY = GetNode().LocalScale().y;
        rect->SetSizeWithCurrentAnchors(1, scaleY != 0.0f ? length / scaleY : 0.0f);
    }
    // The image points along +y, so an angle of 90 needs no turn.
    angles_.z = angle - 90.0f;
    GetNode().SetLocalEulerAngles(angles_);
}

void Arrow::EndDrag() {
    GetNode().SetActive(false);
    if (engine::RectTransform* rect = rect_.Get()) rect->SetSizeWithCurrentAnchors(1, 0.0f);
    GetNode().SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace quillfen
