// Template copies of the shop screens' items: references into the copied
// subtree follow the copy (one pointing outside it stays as it was), and the
// copy is laid out as its template.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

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

// A copy of an item template. A template that has never been laid out (it is
// hidden from the start) still holds its layout only in its rectangles; reading
// them first puts it on its nodes, so the copy is placed as the template is.
inline engine::Node::Ptr CloneTemplate(const engine::Node& tmpl) {
    for (const engine::RectTransform* rect : tmpl.GetComponentsInChildren<engine::RectTransform>(true)) {
        rect->AnchoredPosition();
    }
    return tmpl.Clone();
}

}  // namespace quillfen::CloneRefs
