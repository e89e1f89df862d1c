/*
 * Forwards each pool call to the single ObjectPool instance, translating between its Poolable
 * components and the scene nodes that spawners handle. No state is kept here, so all
 * SharedObjectPool objects work on the same pools.
 */
#include "battle/fx/SharedObjectPool.h"

#include "assets/ObjectPool.h"

namespace quillfen {

bool SharedObjectPool::CreatePool(const std::string& key, std::shared_ptr<const engine::Node> prefabTemplate,
                                  int prewarm, int max) {
    return ObjectPool::Instance().CreatePool(key, std::move(prefabTemplate), prewarm, max);
}

engine::Node::Ptr SharedObjectPool::Dequeue(std::string_view key) {
    Poolable* copy = ObjectPool::Instance().Dequeue(key);
    // shared_from_this joins the ownership the node already has instead of starting a second
    // count.
    return copy ? copy->GetNode().shared_from_this() : nullptr;
}

void SharedObjectPool::Enqueue(engine::Node& item) {
    if (auto* copy = item.GetComponent<Poolable>()) ObjectPool::Instance().Enqueue(copy);
}

void SharedObjectPool::DestroyPool(const std::string& key) {
    ObjectPool::Instance().DestroyPool(key);
}

}  // namespace quillfen
