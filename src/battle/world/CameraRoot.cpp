/*
 * Picks the rig's position from the screen's width-to-height ratio and applies it to the node.
 */
#include "battle/world/CameraRoot.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessBackend.h"
#include "engine/scene/Node.h"

namespace quillfen {

engine::Vector3 CameraRoot::PointFor(int width, int height) {
    // The casts keep the fraction: 1920 x 1280 gives exactly 1.5 and is wide, while integer
    // division would give 1.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // A height of 0 gives infinity or NaN: both count as wide.
    return (ratio >= 1.5f || std::isnan(ratio)) ? WidePoint : NarrowPoint;
}

void CameraRoot::PlaceForScreen() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    const engine::PixelExtent size = engine ? engine->Screen() : engine::HeadlessBackend::kDefaultSize;
    GetNode().SetPosition(PointFor(size.width, size.height));
}

}  // namespace quillfen
