/*
 * Indexes an atlas's rectangles by sprite name so that lookups need no search through the list.
 */
#include "assets/LoadedAtlas.h"

#include "engine/core/Log.h"

namespace quillfen {

void LoadedAtlas::Init() {
    sprites_.clear();
    for (const engine::SpriteRect& rect : data_.Sprites()) {
        // emplace leaves an existing entry alone, so the first of two equal names stays.
        const bool added =
            sprites_.emplace(rect.name, AtlasSprite{name_, rect.name, rect.x, rect.y, rect.width, rect.height}).second;
        if (!added) engine::Log::Error("assets", "atlas " + name_ + " names the sprite " + rect.name + " twice");
    }
}

const AtlasSprite* LoadedAtlas::GetSpriteByName(std::string_view spriteName) const {
    const auto found = sprites_.find(std::string(spriteName));
    // Points into the map, so another Init ends its validity.
    if (found != sprites_.end()) return &found->second;
    engine::Log::Error("assets", "atlas " + name_ + " has no sprite \"" + std::string(spriteName) + "\"");
    return nullptr;
}

}  // namespace quillfen
