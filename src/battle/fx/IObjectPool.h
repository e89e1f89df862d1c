// The object pool as the battle's spawners use it: scene objects queued per
// key (the resource path). The game's ObjectPool implements it (each object
// carries its Poolable with the key); tests use a fake.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace quillfen {

class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    // False, changing nothing, when the key has a pool; otherwise makes the pool
    // and `prewarm` queued copies of the template.
    virtual bool CreatePool(const std::string& key, std::shared_ptr<const engine::Node> prefabTemplate, int prewarm,
                            int max) = 0;
    // The oldest queued object (still inactive, under the pool root), a new copy
    // when the queue is empty, or null without a pool.
    virtual engine::Node::Ptr Dequeue(std::string_view key) = 0;
    // Queues the object again (inactive, under the pool root), destroys it when
    // its pool is full, ignores it when it is pooled already or has no pool.
    virtual void Enqueue(engine::Node& item) = 0;
    // Destroys every queued object of the key and removes the pool.
    virtual void DestroyPool(const std::string& key) = 0;
};

}  // namespace quillfen
