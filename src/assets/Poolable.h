// Poolable: marks a scene object made by the object pool. It records the key
// of the pool the copy belongs to and whether it waits in that pool. The pool
// adds one to every copy it makes and is the only writer of both fields;
// users fetch it from a copy and hand it back to ObjectPool::Enqueue.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillfen {

class Poolable final : public engine::Component {
public:
    std::string_view TypeName() const override { return "Poolable"; }

    std::string key;        // the pool's key; empty until ObjectPool::CreateInstance sets it
    bool isPooled = false;  // true while the copy waits in its pool
};

}  // namespace quillfen
