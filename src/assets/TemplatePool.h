// TemplatePool: one pool of ObjectPool: how copies are made (from a prefab
// template or by copying a template node), the most copies it keeps waiting,
// and the waiting copies, oldest first. Plain data owned by ObjectPool.
#pragma once

#include <functional>
#include <vector>

#include "assets/Poolable.h"
#include "engine/scene/Node.h"

namespace quillfen {

class TemplatePool {
public:
    std::function<engine::Node::Ptr()> makeCopy;
    int maxCount = 0;
    // Oldest first. A short list (a battle's pool holds a few copies), so taking the front shifts little,
    // and an empty pool allocates nothing (a deque allocated its blocks for every pool a battle made).
    std::vector<engine::ComponentRef<Poolable>> queue;
};

}  // namespace quillfen
