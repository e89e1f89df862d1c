/*
 * Sampling turns a coordinate into a base texel and two blend weights, fetches the four
 * neighbouring texels with wrapping, and mixes each channel across and then down.
 */
#include "explore/map/NoiseTexture.h"

#include <cmath>
#include <stdexcept>

namespace quillfen {

NoiseTexture::NoiseTexture(int width, int height, std::vector<engine::Color> texels)
    : width_(width), height_(height), texels_(std::move(texels)) {
    // The signs are tested first, since a negative size cast to size_t would become huge. A zero
    // size passes only with no texels.
    if (width_ < 0 || height_ < 0 ||
        texels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        throw std::invalid_argument("NoiseTexture: the texels do not match the size");
    }
}

const engine::Color& NoiseTexture::Texel(int x, int y) const {
    // Repeat wrap on both axes.
    x = ((x % width_) + width_) % width_;
    // The % operator keeps the sign, so the size is added: for height 4, -1 becomes 3. Both sizes
    // must be nonzero, which SampleBilinear checks first.
    y = ((y % height_) + height_) % height_;
    return texels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

engine::Color NoiseTexture::SampleBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return {0.5f, 0.5f, 0.5f, 0.5f};
    // The half shift puts texel centres on whole numbers. At width 4, u = 0 gives -0.5: base texel
    // -1, wrapped to 3, blended evenly with texel 0.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    // Wrap the base texel first so huge coordinates stay in int range.
    const int x0 = static_cast<int>(std::fmod(x0f, static_cast<float>(width_)));
    const int y0 = static_cast<int>(std::fmod(y0f, static_cast<float>(height_)));
    const engine::Color& a = Texel(x0, y0);
    const engine::Color& b = Texel(x0 + 1, y0);
    const engine::Color& c = Texel(x0, y0 + 1);
    const engine::Color& d = Texel(x0 + 1, y0 + 1);
    const auto mix = [&](float pa, float pb, float pc, float pd) {
        const float top = pa + (pb - pa) * tx;
        const float bottom = pc + (pd - pc) * tx;
        return top + (bottom - top) * ty;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

}  // namespace quillfen
