/*
 * Adds a small turn to the node's local rotation each frame, scaled by frame time so the speed
 * does not depend on the frame rate.
 */
#include "battle/fx/effects/Rotating.h"

#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Node.h"

namespace quillfen {

std::shared_ptr<engine::Component> Rotating::Clone() const {
    auto copy = std::make_shared<Rotating>();
    copy->speed = speed;
    return copy;
}

void Rotating::Update(float deltaSeconds) {
    engine::Node& node = GetNode();
    // At speed 90, a frame of 0.5 s turns it 45 degrees.
    node.SetLocalRotation(node.LocalRotation() * engine::Quaternion::Euler(0, 0, speed * deltaSeconds));
}

std::shared_ptr<engine::Component> Rotating::FromProperties(const engine::PrefabProperties& properties) {
    auto rotating = std::make_shared<Rotating>();
    rotating->speed = properties.GetFloat("speed", 90.0f);
    return rotating;
}

}  // namespace quillfen
