// ModelRotationView: a UI area over a role's 3D model; dragging across it
// turns the model about its vertical axis, one degree per pixel of horizontal
// movement (right lowers the yaw). The role screens build the model and bind
// it; the view never creates, places or resets it.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

class ModelRotationView : public engine::Component, public engine::IDragHandler {
public:
    static constexpr std::string_view ClassName = "ModelRotationView";

    std::string_view TypeName() const override { return ClassName; }
    void OnDrag(engine::PointerEventData& data) override;

    // Null unbinds.
    void BindModel(engine::Node* model);
    engine::Node* Model() const { return model_.Get(); }

private:
    engine::NodeHandle model_;
};

}  // namespace quillfen
