// The game's asset bundle manager (its class-wide operations) as the battle's
// pools and effect points load from it. A pool's template is the loader's inert
// copy of the path's prefab (AssetBundleManager::LoadTemplate: inactive, its
// animators unregistered, kept with the bundle's record, so the next battle's
// pool copies the same one); the pool's copies are activated by whoever takes them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/fx/IAssetLoader.h"

namespace quillfen {

class BundleAssetLoader : public IAssetLoader {
public:
    static constexpr std::string_view ClassName = "BundleAssetLoader";

    // The game's one loader: it serves every scene, so it outlives any battle.
    static const std::shared_ptr<IAssetLoader>& Game();

    std::shared_ptr<const engine::Node> LoadPrefab(const std::string& path) override;
    engine::Node::Ptr InstantiateAsset(const std::string& path) override;
    void UnloadBundle(const std::string& path, bool unloadAll) override;
};

}  // namespace quillfen
