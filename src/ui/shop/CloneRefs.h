// Template clones of the shop screens' items keep references into their own
// copy: a reference that points into the copied subtree follows the copy,
// one that points outside it stays as it was.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen::CloneRefs {

template <class T>
void Follow(engine::ComponentRef<T>& ref, const engine::CloneMap& map) {
    if (T* c = ref.Get()) {
        if (auto it = map.find(c->NodePtr()); it != map.end()) ref = it->second->template GetComponent<T>();
    }
}

inline void Follow(engine::NodeHandle& handle, const engine::CloneMap& map) {
    if (engine::Node* n = handle.Get()) {
        if (auto it = map.find(n); it != map.end()) handle = it->second->Handle();
    }
}

}  // namespace quillfen::CloneRefs
