// AtlasCache: hands out sprites by "atlas/sprite" path ("Common/icon_coin",
// icon columns of the tables). Each atlas "Atlases/<name>" is loaded through
// the bundle loader on its first request and kept for the life of the app;
// an atlas that cannot be loaded is not remembered, so a later request tries
// again. A manager singleton made on first use (no start-up step); screens and
// dialogs call AtlasCache::GetSprite. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/LoadedAtlas.h"
#include "assets/AtlasSprite.h"
#include "core/ManagerSingleton.h"

namespace quillfen {

class AssetBundleManager;

class AtlasCache : public ManagerSingleton<AtlasCache> {
public:
    static constexpr std::string_view kAtlasFolder = "Atlases/";

    // Loads through AssetBundleManager::Instance().
    AtlasCache();
    // Loads through the given loader, which must outlive the cache (tests).
    explicit AtlasCache(AssetBundleManager& loader);

    // The sprite of "atlas/sprite" on Instance(); further segments are ignored,
    // a path without "/" names no sprite. Null when the atlas or sprite is missing.
    static const AtlasSprite* GetSprite(std::string_view path);
    const AtlasSprite* SpriteOfPath(std::string_view path);
    const AtlasSprite* GetAtlasSprite(std::string_view atlasName, std::string_view spriteName);
    // Test seam: the atlas tests check what the cache holds without loading.
    // The cached atlas, or null before it was loaded.
    const LoadedAtlas* FindAtlas(std::string_view atlasName) const;

private:
    AssetBundleManager* loader_;
    std::map<std::string, LoadedAtlas, std::less<>> atlases_;
};

}  // namespace quillfen
