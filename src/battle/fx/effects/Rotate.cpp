#include "battle/fx/effects/Rotate.h"

#include "engine/scene/Node.h"

namespace quillfen {

void Rotate::Start() {
    angles_ = GetNode().EulerAngles();
}

void Rotate::Update(float deltaSeconds) {
    // Kept here rather than read back, so x and z never drift through the rotation.
    angles_.y += deltaSeconds * kDegreesPerSecond;
    GetNode().SetEulerAngles(angles_);
}

}  // namespace quillfen
