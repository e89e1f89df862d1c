#include "engine/ui/LayoutElement.h"

namespace quillfen::engine {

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

}  // namespace quillfen::engine
