// The game's object pool (ObjectPool::Instance()) as the battle's spawners take
// from it: copies come and go as nodes, each carrying its Poolable.
#pragma once

#include <string>
#include <string_view>

#include "battle/fx/IObjectPool.h"

namespace quillfen {

class SharedObjectPool : public IObjectPool {
public:
    static constexpr std::string_view ClassName = "SharedObjectPool";

    bool CreatePool(const std::string& key, std::shared_ptr<const engine::Node> prefabTemplate, int prewarm,
                    int max) override;
    engine::Node::Ptr Dequeue(std::string_view key) override;
    // Ignored for a node the pool did not make (no Poolable).
    void Enqueue(engine::Node& item) override;
    void DestroyPool(const std::string& key) override;
};

}  // namespace quillfen
