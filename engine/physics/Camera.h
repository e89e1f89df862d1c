// A camera on a node: looks along the node's forward (+z) with the node's up,
// perspective (vertical field of view) or orthographic (half-height in world
// units). Converts between world points, viewport points ((0,0) bottom-left,
// (1,1) top-right) and screen points (pixels, origin bottom-left, y up); the
// screen size comes from the running engine's backend. Rays start on the near
// plane. The node's scale does not affect the view.
#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/physics/Ray.h"
#include "engine/runtime/Backend.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class Camera : public Component {
public:
    // Which depth textures the camera renders for effect shaders (flags).
    enum DepthTextureMode : unsigned { DepthNone = 0, DepthOnly = 1, DepthNormals = 2 };

    static constexpr std::string_view kMainCameraTag = "MainCamera";

    std::string_view TypeName() const override { return "Camera"; }
    std::shared_ptr<Component> Clone() const override;

    // An enabled camera on an active node tagged "MainCamera" in the loaded
    // scenes (the first found, kept while it still qualifies), or null.
    static Camera* Main();

    bool Orthographic() const { return orthographic_; }
    // Test seam: the projection tests look through an orthographic camera; the game keeps the perspective one.
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }

    // Vertical, in degrees; kept within (0, 180).
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return orthographicSize_; }
    // Test seam: the projection tests size the orthographic camera's view.
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }

    unsigned DepthTextures() const { return depthTextures_; }
    void SetDepthTextures(unsigned modes) { depthTextures_ = modes; }

    // The engine's screen size (the headless default when no engine runs).
    PixelExtent PixelSize() const;
    // Width over height; 1 for a screen without height.
    float Aspect() const;

    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // x, y in viewport units; z is the distance in front of the camera along its forward.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // x, y in pixels; z as above.
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    // tan of half the field of view, for the field of view it was worked out for (every projected point
    // of every life bar asks for it).
    float TanHalf() const;
    mutable float tanHalfFor_ = -1.0f;
    mutable float tanHalf_ = 0.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    unsigned depthTextures_ = DepthNone;
};

}  // namespace quillfen::engine
