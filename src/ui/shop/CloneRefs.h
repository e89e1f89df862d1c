// Template copies of the shop screens' items, laid out as their template
// (their references follow the copy through engine::FollowClone).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::CloneRefs {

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
