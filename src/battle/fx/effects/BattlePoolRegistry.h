// The battle system that ties the shared object pool to one battle: before
// every take from the pool, the effect system, the projectile system and the
// role views ask it to make sure the path's pool exists (made on the first
// request with 1 object in advance and room for 100 queued). When the battle
// scene ends it destroys the pools it made and releases their bundles.
//
// A path that names no prefab (missing, or a table's "0" for none) gets no
// pool; it is logged once per battle and every later request is refused.
// Registered under its own name, where roles find it as their IRoleViewSource.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

#include "battle/fx/IAssetLoader.h"
#include "battle/fx/IObjectPool.h"
#include "battle/role/IRoleViewSource.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"

namespace quillfen {

class BattlePoolRegistry : public GameSystem, public IDestroySystem, public IRoleViewSource {
public:
    static constexpr std::string_view ClassName = "BattlePoolRegistry";
    static constexpr int kPrewarm = 1;
    static constexpr int kMaxQueued = 100;

    BattlePoolRegistry() = default;
    BattlePoolRegistry(std::shared_ptr<IObjectPool> pool, std::shared_ptr<IAssetLoader> loader);

    void SetServices(std::shared_ptr<IObjectPool> pool, std::shared_ptr<IAssetLoader> loader);
    // How a role's view is put together from this registry's pools (the battle scene root installs it: the
    // view's parts belong to the battle world and the board).
    using RoleViewMaker = std::function<std::unique_ptr<IRoleView>(RoleEntity& role, BattlePoolRegistry& registry)>;
    void SetRoleViewMaker(RoleViewMaker maker) { roleViewMaker_ = std::move(maker); }
    // The role layer's view request; null (logged) without a maker.
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity& role) override;
    // The pool the battle's spawners take from; null when none was given.
    IObjectPool* GetObjectPool() const { return pool_.get(); }
    const std::shared_ptr<IObjectPool>& GetSharedObjectPool() const { return pool_; }

    // True when the path has a pool to take from.
    bool EnsurePool(std::string_view path);
    void Destroy() override;
    // Destroys the recorded pools, releases their bundles and forgets the paths.
    void ReleaseAll();

    // Test seam: the effect tests see which pools a release left.
    const std::set<std::string>& PooledPaths() const { return pooledPaths_; }

private:
    std::shared_ptr<IObjectPool> pool_;
    std::shared_ptr<IAssetLoader> loader_;
    RoleViewMaker roleViewMaker_;
    std::set<std::string> pooledPaths_;
    // The same paths, for the hit test of every spawn (an ordered set compares whole paths with
    // their long shared beginnings at every level).
    // Looked up by the caller's view of the path, so that a spawn makes no string.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_set<std::string, PathHash, std::equal_to<>> pooledIndex_;
    std::set<std::string, std::less<>> refusedPaths_;
    bool reportedNoServices_ = false;
};

}  // namespace quillfen
