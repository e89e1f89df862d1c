/*
 * Finds the main camera and converts points between world, viewport and screen. Screen conversions
 * go through viewport units, scaled by the pixel size, and the two viewport functions hold the
 * projection itself, each with an orthographic and a perspective case. They must stay inverse to
 * each other, so a change to the scaling in one needs its counterpart in the other.
 */
#include "engine/physics/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessBackend.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {
namespace {

float TanHalfFov(float degrees) {
    return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

std::shared_ptr<Component> Camera::Clone() const {
    // The cached tangent is left out: the copy starts with tanHalfFor_ at -1, which no field of
    // view can equal, and works it out on first use.
    auto copy = std::make_shared<Camera>();
    copy->orthographic_ = orthographic_;
    copy->fieldOfView_ = fieldOfView_;
    copy->orthographicSize_ = orthographicSize_;
    copy->near_ = near_;
    copy->far_ = far_;
    copy->depthTextures_ = depthTextures_;
    return copy;
}

float Camera::TanHalf() const {
    // Comparing against the angle the cache was made for means that SetFieldOfView need not reset
    // anything.
    if (fieldOfView_ != tanHalfFor_) {
        tanHalf_ = TanHalfFov(fieldOfView_);
        tanHalfFor_ = fieldOfView_;
    }
    return tanHalf_;
}

Camera* Camera::Main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    SceneManager& manager = engine->Scenes();
    // The loaded scenes are the persistent one and the active one (no list is made for the question).
    auto qualifies = [&](Camera* camera) {
        if (!camera->IsActiveAndEnabled() || camera->GetNode().Tag() != kMainCameraTag) return false;
        const Scene* scene = camera->GetNode().GetScene();
        return scene && (scene == &manager.PersistentScene() || scene == manager.ActiveScene());
    };
    // Screens and every life bar ask for the main camera every frame; the last answer usually holds.
    static ComponentRef<Camera> last;
    // The remembered camera is tested again on each call, so one that was disabled, retagged or
    // moved out of the loaded scenes is passed over and the search runs.
    if (Camera* cached = last.Get(); cached && qualifies(cached)) return cached;
    for (const auto& scene : manager.LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
                if (qualifies(camera)) {
                    last = ComponentRef<Camera>(camera);
                    return camera;
                }
            }
        }
    }
    last = {};
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinities leave the old angle in place. The limits keep the tangent above zero and
    // finite, as the projection divides by it; 180 becomes 179.999.
    if (std::isfinite(degrees)) fieldOfView_ = std::clamp(degrees, 1e-3f, 179.999f);
}

PixelExtent Camera::PixelSize() const {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->Screen() : HeadlessBackend::kDefaultSize;
}

float Camera::Aspect() const {
    const PixelExtent size = PixelSize();
    return size.height > 0 ? static_cast<float>(size.width) / static_cast<float>(size.height) : 1.0f;
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Node& node = GetNode();
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    const float aspect = Aspect();
    if (orthographic_) {
        // Orthographic rays are parallel: the viewport point shifts the start, not the direction.
        const Vector3 local{nx * orthographicSize_ * aspect, ny * orthographicSize_, near_};
        return Ray(node.Position() + node.Rotation() * local, node.Forward());
    }
    const float t = TanHalfFov(fieldOfView_);
    // With z at 1, multiplying by near_ lands on the near plane. At 60 degrees, viewport (0.5, 1)
    // gives about (0, 0.577, 1) and a local start of (0, 0.173, 0.3).
    const Vector3 direction{nx * t * aspect, ny * t, 1.0f};
    return Ray(node.Position() + node.Rotation() * (direction * near_), node.Rotation() * direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const PixelExtent size = PixelSize();
    // A screen without width or height would divide by zero, so 1 stands in for it.
    const float w = size.width > 0 ? static_cast<float>(size.width) : 1.0f;
    const float h = size.height > 0 ? static_cast<float>(size.height) : 1.0f;
    return ViewportPointToRay({screen.x / w, screen.y / h, screen.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Node& node = GetNode();
    // Inverse only negates x, y and z, which undoes the rotation only for a unit quaternion.
    const Vector3 local = node.Rotation().Inverse() * (world - node.Position());
    const float aspect = Aspect();
    if (orthographic_) {
        const float halfH = orthographicSize_ != 0.0f ? orthographicSize_ : 1.0f;
        return {local.x / (halfH * aspect) * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
    }
    // A point in the camera's own plane has no projection; keep the result finite.
    const float depth = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
    const float t = TanHalf();
    // For a point behind the camera the negative depth mirrors x and y, so callers need the sign
    // of the returned z to tell it from a visible one.
    return {local.x / (depth * t * aspect) * 0.5f + 0.5f, local.y / (depth * t) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const PixelExtent size = PixelSize();
    return {v.x * static_cast<float>(size.width), v.y * static_cast<float>(size.height), v.z};
}

}  // namespace quillfen::engine
