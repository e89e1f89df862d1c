#include "ui/widgets/UIArrow.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace quillfen {

void UIArrow::Awake() {
    rect_ = engine::RectTransform::Of(NodePtr());
    if (engine::Image* image = GetNode().GetComponent<engine::Image>()) {
        // The arrow's length goes to its own material, so an image without one gets one.
        if (!image->GetMaterial()) image->SetMaterial(std::make_shared<engine::Material>());
        material_ = image->GetMaterial();
    }
}

void UIArrow::SetStart(engine::Vector3 point) {
    start_ = point;
    // Settle the rectangle first, so the move below is taken as the arrow's new place.
    if (engine::RectTransform* rect = rect_.Get()) rect->Resolve();
    GetNode().SetLocalPosition(point);
}

void UIArrow::SetEnd(engine::Vector3 point) {
    end_ = point;
    const engine::Vector3 delta = end_ - start_;
    const float length = delta.Magnitude();
    if (engine::RectTransform* rect = rect_.Get()) rect->SetSizeWithCurrentAnchors(0, length);
    GetNode().SetEulerAngles({0.0f, 0.0f, std::atan2(delta.y, delta.x) * 57.29578f});
    if (material_) material_->SetFloat(std::string(kLengthParameter), length / kLengthUnit);
}

}  // namespace quillfen
