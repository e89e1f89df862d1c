/*
 * Creates object pools on demand, one per resource path, and remembers each outcome until
 * ReleaseAll. EnsurePool answers from the accepted and refused sets first and goes to the loader
 * only for a path in neither. ReleaseAll walks the accepted paths to undo that work, then forgets
 * both outcomes.
 */
#include "battle/fx/effects/BattlePoolRegistry.h"

#include "battle/role/IRoleView.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"

namespace quillfen {

BattlePoolRegistry::BattlePoolRegistry(std::shared_ptr<IObjectPool> pool, std::shared_ptr<IAssetLoader> loader)
    : pool_(std::move(pool)), loader_(std::move(loader)) {}

void BattlePoolRegistry::SetServices(std::shared_ptr<IObjectPool> pool, std::shared_ptr<IAssetLoader> loader) {
    // The recorded paths stay, so a later ReleaseAll addresses them to the new pool and loader.
    pool_ = std::move(pool);
    loader_ = std::move(loader);
}

std::unique_ptr<IRoleView> BattlePoolRegistry::CreateRoleView(RoleEntity& role) {
    if (!roleViewMaker_) {
        engine::Log::Error("fx", "The battle pool registry has no way to make role views");
        return nullptr;
    }
    return roleViewMaker_(role, *this);
}

bool BattlePoolRegistry::EnsurePool(std::string_view pathView) {
    if (pooledIndex_.contains(pathView)) return true;
    if (refusedPaths_.contains(pathView)) return false;
    const std::string path(pathView);
    if (!pool_ || !loader_) {
        if (!reportedNoServices_) engine::Log::Error("fx", "The battle pool registry has no object pool or loader");
        reportedNoServices_ = true;
        // The path is not put among the refused ones, so it can still get its pool once
        // SetServices has supplied both services.
        return false;
    }
    // Paths come from table cells: nothing that could leave the bundle folder reaches the loader.
    if (!engine::BundleNaming::IsSafeResourcePath(path)) {
        engine::Log::Error("fx", "Unsafe resource path \"" + path + "\"; nothing is pooled for it");
        refusedPaths_.insert(path);
        return false;
    }
    std::shared_ptr<const engine::Node> prefabTemplate = loader_->LoadPrefab(path);
    if (!prefabTemplate) {
        // A pool without a template could never hand out an object.
        engine::Log::Error("fx", "No prefab at resource path \"" + path + "\"; nothing is pooled for it");
        // Remembering the failure keeps later spawns from loading again; the path gets a new try
        // after ReleaseAll.
        refusedPaths_.insert(path);
        return false;
    }
    // A pool made earlier by other code is adopted, and released with the battle.
    pool_->CreatePool(path, std::move(prefabTemplate), kPrewarm, kMaxQueued);
    // Both sets must change together: pooledIndex_ answers EnsurePool, while ReleaseAll walks
    // pooledPaths_.
    pooledPaths_.insert(path);
    pooledIndex_.insert(path);
    return true;
}

void BattlePoolRegistry::Destroy() {
    ReleaseAll();
}

void BattlePoolRegistry::ReleaseAll() {
    for (const std::string& path : pooledPaths_) {
        // The pool goes before the bundle, since it was given a template loaded from that path.
        if (pool_) pool_->DestroyPool(path);
        if (loader_) loader_->UnloadBundle(path, true);
    }
    pooledPaths_.clear();
    pooledIndex_.clear();
    refusedPaths_.clear();
}

}  // namespace quillfen
