// Small helpers of the role and talent screen parts. Copies of a part made
// from a template (Node::Clone) must point at their own children, not the
// template's: Remap gives the counterpart inside the copy (a target outside
// the copied subtree stays as it is).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::views {

template <class T>
engine::ComponentRef<T> Remap(engine::ComponentRef<T> ref, const engine::CloneMap& map) {
    engine::FollowClone(ref, map);
    return ref;
}

inline engine::NodeHandle Remap(engine::NodeHandle ref, const engine::CloneMap& map) {
    engine::FollowClone(ref, map);
    return ref;
}

// A template that was never laid out (it stays inactive) still holds the
// positions its data gave; reading them once writes them to its nodes, so
// that every copy starts where the template's data places it.
inline void SettleTemplate(engine::Node& node) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(&node)) (void)rect->AnchoredPosition();
    for (const auto& child : node.Children()) SettleTemplate(*child);
}

// The format with its first placeholder "{0}" replaced by the value.
inline std::string FillFirst(std::string format, std::string_view value) {
    const std::size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace quillfen::views
