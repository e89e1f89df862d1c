/*
 * Moves its object to the followed node's position plus Padding on every update. SetNode has to
 * supply a live node before the first OnUpdate, or that update marks the effect removed.
 */
#include "battle/fx/effects/EffectHandler_Follow.h"

#include "engine/prefab/PrefabProperties.h"

namespace quillfen {

std::shared_ptr<engine::Component> EffectHandler_Follow::Clone() const {
    auto copy = std::make_shared<EffectHandler_Follow>();
    CopyInto(*copy);
    copy->Padding = Padding;
    return copy;
}

void EffectHandler_Follow::OnUpdate(float /*seconds*/) {
    engine::Node* followed = Node.Get();
    if (!followed || followed->IsDestroyed()) {
        SetIsRemoved(true);
        return;
    }
    // A node at (2, 0, 5) with Padding (0, 1.5, 0) puts the effect at (2, 1.5, 5); its rotation
    // stays untouched.
    GetNode().SetPosition(followed->Position() + Padding);
}

void EffectHandler_Follow::SetNode(engine::Node* node) {
    Node = node ? node->Handle() : engine::NodeHandle();
}

std::shared_ptr<engine::Component> EffectHandler_Follow::FromProperties(const engine::PrefabProperties& properties) {
    auto handler = std::make_shared<EffectHandler_Follow>();
    handler->Life = properties.GetFloat("Life", 0.0f);
    handler->Padding = properties.GetVector3("Padding", {});
    return handler;
}

}  // namespace quillfen
