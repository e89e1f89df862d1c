#include "explore/map/ExploreMapPainter.h"

#include <cmath>
#include <vector>

namespace quillfen {

namespace {

std::shared_ptr<const NoiseTexture> MakeMapNoise() {
    // A few slow waves that repeat across the texture (no random draws, whose sequence belongs to the fights):
    // the same texture on every start. The map samples it at 0.003 a unit, so the whole texture spans about
    // 333 units of the map and neighbouring nodes (a lane or a layer apart) are moved alike. The red channel
    // (sideways) changes mostly from lane to lane and the green one (up and down) mostly from layer to layer,
    // each by at most about 0.3 either side of the middle: no two nodes of a map come onto one another, also
    // where the frame's edge holds one of them back (tested for every lane count and map offset).
    constexpr int kSize = 64;
    constexpr float kTurn = 6.2831853f;
    const auto wave = [](float a, float b, float c, float u, float v, const float phases[3]) {
        return 0.5f + a * std::sin(kTurn * (u + phases[0])) + b * std::sin(kTurn * (v + phases[1])) +
               c * std::sin(kTurn * (u + v + phases[2]));
    };
    constexpr float sidewaysPhases[3] = {0.13f, 0.61f, 0.37f};
    constexpr float upwardPhases[3] = {0.71f, 0.29f, 0.83f};
    std::vector<engine::Color> texels;
    texels.reserve(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            texels.push_back({wave(0.10f, 0.30f, 0.05f, u, v, sidewaysPhases),
                              wave(0.15f, 0.06f, 0.04f, u, v, upwardPhases), 0.5f, 1.0f});
        }
    }
    return std::make_shared<NoiseTexture>(kSize, kSize, std::move(texels));
}

}  // namespace

std::shared_ptr<const NoiseTexture> ExploreMapPainter::MapNoise() {
    static const std::shared_ptr<const NoiseTexture> noise = MakeMapNoise();
    return noise;
}

engine::Color ExploreMapPainter::SampleNoise(engine::Vector3 position) const {
    if (!noise_) return {0.5f, 0.5f, 0.5f, 0.5f};
    return noise_->SampleBilinear(position.x * SampleScale, position.y * SampleScale);
}

engine::Vector3 ExploreMapPainter::JitterPosition(engine::Vector3 position, engine::Vector3 offset) const {
    const engine::Color n = SampleNoise({position.x + offset.x, position.y + offset.y, position.z + offset.z});
    return {position.x + (2.0f * n.r - 1.0f) * HorizontalAmplitude,
            position.y + (2.0f * n.g - 1.0f) * VerticalAmplitude, position.z};
}

}  // namespace quillfen
