#include "explore/map/ExploreMapPainter.h"

namespace quillfen {

engine::Color ExploreMapPainter::SampleNoise(engine::Vector3 position) {
    if (!noise_) return {0.5f, 0.5f, 0.5f, 0.5f};
    return noise_->SampleBilinear(position.x * SampleScale, position.y * SampleScale);
}

engine::Vector3 ExploreMapPainter::JitterPosition(engine::Vector3 position, engine::Vector3 offset) {
    const engine::Color n = SampleNoise({position.x + offset.x, position.y + offset.y, position.z + offset.z});
    return {position.x + (2.0f * n.r - 1.0f) * HorizontalAmplitude,
            position.y + (2.0f * n.g - 1.0f) * VerticalAmplitude, position.z};
}

}  // namespace quillfen
