/*
 * Copies a layout override field by field, and reports a flipped ignore flag to the node so that a
 * parent group retakes its child list.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Node.h"

namespace quillfen::engine {

// A field left out here would silently revert to its default in every copy.
std::shared_ptr<Component> LayoutElement::Clone() const {
    auto c = std::make_shared<LayoutElement>();
    c->ignoreLayout_ = ignoreLayout_;
    c->minWidth_ = minWidth_;
    c->preferredWidth_ = preferredWidth_;
    c->flexibleWidth_ = flexibleWidth_;
    c->minHeight_ = minHeight_;
    c->preferredHeight_ = preferredHeight_;
    c->flexibleHeight_ = flexibleHeight_;
    c->priority_ = priority_;
    return c;
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (v == ignoreLayout_) return;
    ignoreLayout_ = v;
    if (Node* node = NodePtr()) node->NoteChanged();
}

}  // namespace quillfen::engine
