// ObjectPool: reuses scene objects that are made and thrown away often
// (battle effects, projectiles, role views and models, pop-up numbers). One
// pool per key (in practice the template's resource path) holds how to make a
// copy, a maximum and a first-in first-out queue of inactive copies under the
// root "GameObject Pool Manager". Copies carry a Poolable with their pool's key.
//
// A manager singleton started fourth by the app's root object (Init makes the
// pool root under the host, so waiting copies outlive scene loads). The battle
// pool registry, the effect and projectile systems, roles and the battle info
// screen use Instance(). Copies handed out belong to their users until they
// come back; the pool does not track them. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/Poolable.h"
#include "assets/TemplatePool.h"
#include "core/ManagerSingleton.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Node.h"

namespace quillfen {

class ObjectPool : public ManagerSingleton<ObjectPool> {
public:
    static constexpr std::string_view kRootName = "GameObject Pool Manager";

    // Makes the pool root under the host.
    void Init(engine::Node& host) override;

    // False when the key has a pool already (nothing changes) or there is no
    // template (logged). Otherwise makes `prewarm` copies and returns them, keeping
    // at most `maxCount` waiting.
    bool CreatePool(std::string_view key, std::shared_ptr<const engine::Prefab> prefab, int prewarm, int maxCount);
    // The same with a template node, copied for each instance; the pool keeps it alive and never changes it
    // (the loader's kept templates are shared by the pools of one path in successive battles).
    bool CreatePool(std::string_view key, std::shared_ptr<const engine::Node> templateNode, int prewarm, int maxCount);
    // The oldest waiting copy (still inactive, under the pool root), or a fresh
    // copy at the top level of the active scene when none waits (under the pool
    // root when no scene runs); null when the key has no pool.
    Poolable* Dequeue(std::string_view key);
    // Back to its pool (parented under the root, inactive), or destroyed when the
    // pool is full. Ignored for null, destroyed or waiting copies and unknown keys.
    void Enqueue(Poolable* copy);
    // Destroys the waiting copies and removes the pool; copies handed out stay.
    void DestroyPool(std::string_view key);

    bool HasPool(std::string_view key) const { return pools_.contains(key); }
    // Test seam: the pool tests count the copies waiting.
    // Copies waiting in the pool (0 for an unknown key).
    std::size_t WaitingCount(std::string_view key) const;

    engine::Node* Root() const { return poolRoot_.Get(); }

private:
    bool AddPool(std::string_view key, std::function<engine::Node::Ptr()> makeCopy, int prewarm, int maxCount);
    // A copy for the pool of `key`, placed at the top level of the active scene.
    Poolable* CreateInstance(std::string_view key, TemplatePool& pool);
    // Drops copies that someone destroyed while they waited.
    static void Prune(TemplatePool& pool);

    engine::NodeHandle poolRoot_;
    // Found by the caller's view of the key at every take and return: hashed, since the paths share long
    // beginnings that an ordered map compared at every level.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, TemplatePool, KeyHash, std::equal_to<>> pools_;
};

}  // namespace quillfen
