// What a tween's life hangs on: a node (through its handle) or a component.
// Once that is destroyed the tween ends on its next step without touching it
// and without its callbacks. An empty link never ends anything.
// Held by every tween; set by the node factories and by SetLink.
#pragma once

#include <memory>
#include <variant>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

class TweenLink {
public:
    TweenLink() = default;
    explicit TweenLink(NodeHandle node) : link_(std::move(node)) {}
    explicit TweenLink(Component& component) : link_(std::weak_ptr<Component>(component.shared_from_this())) {}

    bool Alive() const {
        if (const auto* node = std::get_if<NodeHandle>(&link_)) return static_cast<bool>(*node);
        if (const auto* comp = std::get_if<std::weak_ptr<Component>>(&link_)) {
            const auto c = comp->lock();
            return c && !c->IsDestroyed();
        }
        return true;
    }

private:
    std::variant<std::monostate, NodeHandle, std::weak_ptr<Component>> link_;
};

}  // namespace quillfen::engine
