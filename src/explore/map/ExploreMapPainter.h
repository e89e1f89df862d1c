// Moves the places where the explore map screen draws the nodes by amounts
// read from a noise texture, so the nodes of a layer do not stand on a grid.
// The noise is sampled at the node's place shifted by the map's own offset, so
// one map always looks the same. The map screen holds one painter over the
// game's map noise and calls JitterPosition for every node and for both ends of
// every edge.
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "explore/map/NoiseTexture.h"

namespace quillfen {

class ExploreMapPainter {
public:
    static constexpr float HorizontalAmplitude = 80.0f;
    static constexpr float VerticalAmplitude = 120.0f;
    // Texture coordinate per unit of position.
    static constexpr float SampleScale = 0.003f;

    // The game's map noise: 64 x 64 slow waves, the same on every start.
    static std::shared_ptr<const NoiseTexture> MapNoise();

    // No noise: every sample is mid grey and nothing moves.
    explicit ExploreMapPainter(std::shared_ptr<const NoiseTexture> noise = MapNoise()) : noise_(std::move(noise)) {}

    engine::Color SampleNoise(engine::Vector3 position) const;
    // (x + (2r - 1) 80, y + (2g - 1) 120, z) for the noise at position + offset.
    engine::Vector3 JitterPosition(engine::Vector3 position, engine::Vector3 offset) const;

private:
    std::shared_ptr<const NoiseTexture> noise_;
};

}  // namespace quillfen
