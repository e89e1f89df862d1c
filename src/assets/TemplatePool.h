// TemplatePool: one pool of ObjectPool: how copies are made (from a prefab
// template or by copying a template node), the most copies it keeps waiting,
// and the waiting copies, oldest first. Plain data owned by ObjectPool.
#pragma once

#include <deque>
#include <functional>

#include "assets/Poolable.h"
#include "engine/scene/Node.h"

namespace quillfen {

class TemplatePool {
public:
    std::function<engine::Node::Ptr()> makeCopy;
    int maxCount = 0;
    std::deque<engine::ComponentRef<Poolable>> queue;
};

}  // namespace quillfen
