#include "explore/map/ExploreMapPainter.h"

#include <cstdint>
#include <vector>

namespace quillfen {

namespace {

std::shared_ptr<const NoiseTexture> MakeMapNoise() {
    // Value noise from a fixed integer hash (not the shared random, whose draws
    // belong to the fights): the same texture on every start.
    constexpr int kSize = 64;
    auto hash = [](std::uint32_t x, std::uint32_t y, std::uint32_t channel) {
        std::uint32_t h = x * 374761393u + y * 668265263u + channel * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
    };
    std::vector<engine::Color> texels;
    texels.reserve(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto ux = static_cast<std::uint32_t>(x);
            const auto uy = static_cast<std::uint32_t>(y);
            texels.push_back({hash(ux, uy, 0), hash(ux, uy, 1), hash(ux, uy, 2), 1.0f});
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
