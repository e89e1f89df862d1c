// A small texture of colours that the explore map painter samples: width x
// height texels in rows, sampled with bilinear filtering by texture
// coordinates that repeat outside 0 to 1 (texel centres at (i + 0.5) / size).
// Immutable once made; the app's root hands the painter one at start-up.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace quillfen {

class NoiseTexture {
public:
    // A texture without texels samples as mid grey.
    NoiseTexture(int width, int height, std::vector<engine::Color> texels);

    engine::Color SampleBilinear(float u, float v) const;

private:
    const engine::Color& Texel(int x, int y) const;

    int width_;
    int height_;
    std::vector<engine::Color> texels_;
};

}  // namespace quillfen
