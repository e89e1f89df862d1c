/*
 * Turns the bound model by horizontal drag, looking its handle up on each event.
 */
#include "ui/widgets/ModelRotationView.h"

#include "engine/ui/PointerEventData.h"

namespace quillfen {

void ModelRotationView::BindModel(engine::Node* model) {
    model_ = model ? model->Handle() : engine::NodeHandle();
}

void ModelRotationView::OnDrag(engine::PointerEventData& data) {
    engine::Node* model = model_.Get();
    if (!model) return;
    engine::Vector3 angles = model->LocalEulerAngles();
    // A 30 pixel drag right takes yaw 90 to 60.
    angles.y -= data.delta.x;
    model->SetLocalEulerAngles(angles);
}

}  // namespace quillfen
