// LoadedAtlas: the sprites of one atlas "Atlases/<name>" by name, built from the
// atlas data of its bundle (rectangles and texture). Owned by the AtlasCache,
// which builds it once with Init and then asks it for sprites by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/AtlasSprite.h"
#include "engine/assets/Asset.h"
#include "engine/assets/SpriteAtlas.h"

namespace quillfen {

class LoadedAtlas {
public:
    LoadedAtlas(std::string name, engine::SpriteAtlas data) : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& Name() const { return name_; }
    // Test seam: the atlas tests read the texture's size in pixels.
    engine::PngSize TextureSize() const { return data_.TextureSize(); }

    // The texture's PNG bytes (for the window backend).
    const std::optional<engine::Asset>& Texture() const { return data_.Texture(); }

    // Empties the name map and adds every sprite in list order; a name used
    // twice is an error of the atlas (the data loader leaves such sprites out).
    void Init();
    // The sprite of that name, or null with an error naming atlas and sprite.
    const AtlasSprite* GetSpriteByName(std::string_view spriteName) const;

private:
    std::string name_;
    engine::SpriteAtlas data_;
    std::unordered_map<std::string, AtlasSprite> sprites_;
};

}  // namespace quillfen
