/*
 * Turns an "atlas/sprite" path into a sprite of a loaded atlas. The path is split at its slashes
 * and the atlas looked up by name; on a miss its rectangles and texture are read through the
 * bundle loader into a new map entry. A failed load adds no entry, and nothing here removes one.
 */
#include "assets/AtlasCache.h"

#include "assets/AssetBundleManager.h"
#include "engine/assets/BundleNaming.h"

namespace quillfen {

AtlasCache::AtlasCache() : AtlasCache(AssetBundleManager::Instance()) {}

AtlasCache::AtlasCache(AssetBundleManager& loader) : loader_(&loader) {}

const AtlasSprite* AtlasCache::GetSprite(std::string_view path) {
    return Instance().SpriteOfPath(path);
}

const AtlasSprite* AtlasCache::SpriteOfPath(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    std::string_view sprite = path.substr(slash + 1);
    // "Common/icon_coin/x" gives atlas "Common" and sprite "icon_coin"; without a second slash
    // find returns npos and substr keeps the whole rest.
    sprite = sprite.substr(0, sprite.find('/'));
    return GetAtlasSprite(path.substr(0, slash), sprite);
}

const LoadedAtlas* AtlasCache::FindAtlas(std::string_view atlasName) const {
    const auto found = atlases_.find(atlasName);
    return found == atlases_.end() ? nullptr : &found->second;
}

const AtlasSprite* AtlasCache::GetAtlasSprite(std::string_view atlasName, std::string_view spriteName) {
    auto found = atlases_.find(atlasName);
    if (found == atlases_.end()) {
        // The atlas bundle holds the rectangles and the texture, both named after the atlas.
        const std::string path = std::string(kAtlasFolder) + std::string(atlasName);
        if (!loader_->LoadPathAsset(path, atlasName, engine::AssetKind::SpriteAtlas)) return nullptr;
        // Open now with its rectangles: take both entries from the bundle itself.
        const auto bundle = loader_->LoadBundle(engine::BundleNaming::BundleNameOfPath(path));
        if (!bundle) return nullptr;
        auto data = engine::SpriteAtlas::FromBundle(*bundle, atlasName);
        if (!data) return nullptr;
        found = atlases_.emplace(std::string(atlasName), LoadedAtlas(std::string(atlasName), std::move(*data))).first;
        // Init runs on the atlas in its final place, since map entries do not move when others are
        // added.
        found->second.Init();
    }
    return found->second.GetSpriteByName(spriteName);
}

}  // namespace quillfen
