// AtlasSprite: one named sprite of an atlas: the atlas and sprite names (what
// an image keeps to draw it) and its rectangle in the atlas texture. Owned by
// its Atlas, which the atlas cache keeps for the life of the app, so pointers
// to it stay valid.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/SpriteRef.h"

namespace quillfen {

struct AtlasSprite {
    std::string atlas;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // "Atlas/sprite", the path form the tables and screens use.
    std::string Path() const { return atlas + "/" + name; }
    // What an image keeps to draw the sprite.
    engine::SpriteRef Ref() const { return {atlas, name}; }
};

}  // namespace quillfen
