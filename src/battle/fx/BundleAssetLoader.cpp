/*
 * Passes the battle's loading calls on to the asset bundle manager, holding no state and filtering
 * out only the tables' placeholder path in LoadPrefab.
 */
#include "battle/fx/BundleAssetLoader.h"

#include "assets/AssetBundleManager.h"

namespace quillfen {

const std::shared_ptr<IAssetLoader>& BundleAssetLoader::Game() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::shared_ptr<IAssetLoader> loader = std::make_shared<BundleAssetLoader>();
    return loader;
}

std::shared_ptr<const engine::Node> BundleAssetLoader::LoadPrefab(const std::string& path) {
    // The tables' "0" names nothing; no bundle holds it.
    if (path == "0") return nullptr;
    return AssetBundleManager::LoadTemplate(path);
}

engine::Node::Ptr BundleAssetLoader::InstantiateAsset(const std::string& path) {
    return AssetBundleManager::InstantiateAsset(path);
}

void BundleAssetLoader::UnloadBundle(const std::string& path, bool unloadAll) {
    AssetBundleManager::UnloadBundle(path, unloadAll);
}

}  // namespace quillfen
