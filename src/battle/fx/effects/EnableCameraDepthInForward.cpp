/*
 * On start, raises the camera beside it from no depth texture to depth only; without a camera it
 * does nothing.
 */
#include "battle/fx/effects/EnableCameraDepthInForward.h"

#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"

namespace quillfen {

void EnableCameraDepthInForward::Start() {
    engine::Camera* camera = GetNode().GetComponent<engine::Camera>();
    if (camera && camera->DepthTextures() == engine::Camera::DepthNone) {
        camera->SetDepthTextures(engine::Camera::DepthOnly);
    }
}

}  // namespace quillfen
