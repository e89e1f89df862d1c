// One named sprite of an Atlas (a plain value).
#pragma once

#include <string>

#include "engine/assets/SpriteAtlas.h"

namespace quillfen {

struct SpritePair {
    std::string name;
    // The sprite's rectangle in its atlas texture.
    engine::SpriteRect sprite{};
};

}  // namespace quillfen
