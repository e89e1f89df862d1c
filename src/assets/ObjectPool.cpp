/*
 * Lends out copies of templates and takes them back for reuse. Both CreatePool overloads wrap
 * their template in a copying function and meet in AddPool, which sends the first copies through
 * the same Enqueue as later returns. Dequeue takes the front of the queue or has CreateInstance
 * make a copy. The key on a copy's Poolable leads it back to its pool, and isPooled tells waiting
 * copies from lent ones.
 */
#include "assets/ObjectPool.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace quillfen {

using engine::Log;

namespace {

constexpr std::string_view kChannel = "pool";

// Null is tested first, so the result of a reference that no longer resolves can be passed
// straight in.
bool Alive(Poolable* copy) {
    return copy != nullptr && !copy->IsDestroyed() && copy->NodePtr() != nullptr && !copy->NodePtr()->IsDestroyed();
}

}  // namespace

void ObjectPool::Init(engine::Node& host) {
    if (poolRoot_) return;
    engine::Node* root = host.CreateChild(std::string(kRootName));
    // The waiting copies are inactive and taken by their queues: the order they stand in is nobody's,
    // so a copy taken out leaves the long list at once.
    root->SetChildOrderFree(true);
    poolRoot_ = root->Handle();
}

bool ObjectPool::CreatePool(std::string_view key, std::shared_ptr<const engine::Prefab> prefab, int prewarm,
                            int maxCount) {
    if (pools_.contains(key)) return false;
    if (!prefab) {
        Log::Error(kChannel, "pool " + std::string(key) + " has no template; no pool made");
        return false;
    }
    // The captured pointer keeps the prefab alive until the pool is removed.
    return AddPool(
        key, [prefab] { return prefab->Instantiate(); }, prewarm, maxCount);
}

bool ObjectPool::CreatePool(std::string_view key, std::shared_ptr<const engine::Node> templateNode, int prewarm,
                            int maxCount) {
    if (pools_.contains(key)) return false;
    if (!templateNode) {
        Log::Error(kChannel, "pool " + std::string(key) + " has no template; no pool made");
        return false;
    }
    return AddPool(
        key, [templateNode] { return templateNode->Clone(); }, prewarm, maxCount);
}

bool ObjectPool::AddPool(std::string_view key, std::function<engine::Node::Ptr()> makeCopy, int prewarm, int maxCount) {
    // The pool enters the map before prewarming because Enqueue looks it up by key and would
    // ignore the copies otherwise.
    TemplatePool& pool = pools_.emplace(std::string(key), TemplatePool{}).first->second;
    pool.makeCopy = std::move(makeCopy);
    pool.maxCount = maxCount;
    // With prewarm 5 and maxCount 3, five copies are made, three wait and two are destroyed. A
    // failed copy is null, which Enqueue ignores.
    for (int i = 0; i < prewarm; ++i) {
        // Copies beyond the maximum are destroyed by their return.
        Enqueue(CreateInstance(key, pool));
    }
    return true;
}

Poolable* ObjectPool::CreateInstance(std::string_view key, TemplatePool& pool) {
    engine::Node::Ptr copy = pool.makeCopy();
    if (!copy) {
        Log::Error(kChannel, "pool " + std::string(key) + " could not copy its template");
        return nullptr;
    }
    engine::Engine* running = engine::Engine::TryCurrent();
    engine::Scene* scene = running ? running->Scenes().ActiveScene() : nullptr;
    engine::Node* root = poolRoot_.Get();
    if (scene == nullptr && root == nullptr) {
        Log::Error(kChannel, "pool " + std::string(key) + " has no scene to place a copy in");
        return nullptr;
    }
    Poolable* marker = copy->AddComponent<Poolable>();
    marker->key = std::string(key);
    // With no scene running (a battle stepped by its owner), the copy waits under the pool's root until
    // its user parents it.
    if (scene) {
        scene->AddRoot(std::move(copy));
    } else {
        root->AddChild(std::move(copy), false);
    }
    // The copy pointer has been moved from, but the marker lives on the node its new parent holds.
    return marker;
}

void ObjectPool::Prune(TemplatePool& pool) {
    std::erase_if(pool.queue, [](const engine::ComponentRef<Poolable>& copy) { return !Alive(copy.Get()); });
}

Poolable* ObjectPool::Dequeue(std::string_view key) {
    const auto found = pools_.find(key);
    if (found == pools_.end()) return nullptr;
    TemplatePool& pool = found->second;
    // Pruning first guarantees that the front is alive, and a queue holding only destroyed copies
    // counts as empty.
    Prune(pool);
    if (pool.queue.empty()) return CreateInstance(key, pool);
    Poolable* copy = pool.queue.front().Get();
    pool.queue.erase(pool.queue.begin());
    copy->isPooled = false;
    return copy;
}

void ObjectPool::Enqueue(Poolable* copy) {
    // Refusing a waiting copy keeps it from being queued twice and lent to two users.
    if (!Alive(copy) || copy->isPooled) return;
    const auto found = pools_.find(copy->key);
    if (found == pools_.end()) return;
    TemplatePool& pool = found->second;
    // Destroyed copies must not use up places: with maxCount 3 and one of three waiting copies
    // destroyed, the returning one still fits.
    Prune(pool);
    if (static_cast<int>(pool.queue.size()) >= pool.maxCount) {
        copy->GetNode().Destroy();
        return;
    }
    pool.queue.emplace_back(copy);
    copy->isPooled = true;
    engine::Node& node = copy->GetNode();
    if (engine::Node* root = poolRoot_.Get()) node.SetParent(root, true);
    node.SetActive(false);
}

void ObjectPool::DestroyPool(std::string_view key) {
    const auto found = pools_.find(key);
    if (found == pools_.end()) return;
    for (const engine::ComponentRef<Poolable>& waiting : found->second.queue) {
        if (Poolable* copy = waiting.Get(); Alive(copy)) copy->GetNode().Destroy();
    }
    // Lent copies keep their key, so a later Enqueue ignores them unless a new pool has taken that
    // key.
    pools_.erase(found);
}

std::size_t ObjectPool::WaitingCount(std::string_view key) const {
    const auto found = pools_.find(key);
    if (found == pools_.end()) return 0;
    std::size_t count = 0;
    // Being const, this skips destroyed copies instead of pruning them.
    for (const auto& waiting : found->second.queue) count += Alive(waiting.Get()) ? 1 : 0;
    return count;
}

}  // namespace quillfen
