// A sprite atlas as data: the PNG texture "Atlases/<name>" is packed with a
// JSON list of named rectangles. The game's atlas cache builds its atlas
// component from this; the window backend decodes the texture bytes.
//
// Rectangles are in texture pixels, origin at the top-left, y down:
//   {"sprites": [{"name": "icon_coin", "x": 0, "y": 0, "width": 32, "height": 32}]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/PngHeader.h"

namespace quillfen::engine {

class Bundle;

struct SpriteRect {
    std::string name;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
};

class SpriteAtlas {
public:
    // From the rectangles and the PNG. A bad sprite (missing field, out of the
    // texture, name used twice) is logged and left out; broken JSON or a texture
    // that is not a PNG gives none.
    static std::optional<SpriteAtlas> Parse(std::string_view json, std::string_view png, std::string_view sourceName);
    // The atlas entry `name` of a bundle and its texture of the same name.
    static std::optional<SpriteAtlas> FromBundle(const Bundle& bundle, std::string_view name);

    // Test seam: the packer tests read the packed size.
    PngSize TextureSize() const { return textureSize_; }

    const std::vector<SpriteRect>& Sprites() const { return sprites_; }
    // The sprite of the name, or null.
    const SpriteRect* Find(std::string_view spriteName) const;
    // The PNG bytes, when the atlas came from a bundle.
    const std::optional<Asset>& Texture() const { return texture_; }

private:
    PngSize textureSize_{};
    std::vector<SpriteRect> sprites_;
    std::optional<Asset> texture_;
};

}  // namespace quillfen::engine
