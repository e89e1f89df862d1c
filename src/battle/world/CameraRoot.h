// The root of the battle camera rig. Each time it is enabled it moves itself
// to one of two fixed points chosen by the screen's aspect, so the board is
// framed on wide phone screens and on squarer screens alike. Lives on the
// battle scene's camera object; the engine calls OnEnable.
#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen {

class CameraRoot : public engine::Component {
public:
    static constexpr engine::Vector3 WidePoint{6.6f, 10.55f, 5.42f};
    static constexpr engine::Vector3 NarrowPoint{6.7f, 10.6f, 5.42f};

    std::string_view TypeName() const override { return "CameraRoot"; }
    void OnEnable() override { PlaceForScreen(); }
    // Reads the current screen size and sets the world position; the rotation stays.
    void PlaceForScreen();
    // The point for a screen of that size (a ratio of 1.5 or more, or no ratio at all, is wide).
    static engine::Vector3 PointFor(int width, int height);
};

}  // namespace quillfen
