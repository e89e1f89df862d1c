/*
 * Answers layout questions by scanning a node's components afresh on each call; nothing is cached
 * here. The size getters share one scan and pass it the accessor for the axis, where 0 picks
 * widths and any other value heights. Destroyed or disabled components count neither for sizes nor
 * for taking part.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {
namespace {

// Values 50, 80 and 200 at priorities 1, 1 and 0 give 80; if both priority 1 values were -1, the
// result would be 200.
float Combined(const Node& node, const std::function<float(const ILayoutElement&)>& get, float fallback) {
    float value = fallback;
    int best = -1 << 30;
    for (const auto& c : node.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        const ILayoutElement* e = c->AsLayoutElement();
        if (!e) continue;
        const float v = get(*e);
        // Skipped before its priority is read, so an unset value cannot block a component of lower
        // priority.
        if (v < 0.0f) continue;
        const int p = e->LayoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const Node& node, int axis) {
    return axis == 0 ? Combined(
                           node, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Combined(
                           node, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const Node& node, int axis) {
    const float pref = axis == 0 ? Combined(
                                       node, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                                 : Combined(
                                       node, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two may come from different components: a minimum of 120 lifts a preferred 100 to 120.
    return std::max(pref, GetMinSize(node, axis));
}

float LayoutUtility::GetFlexibleSize(const Node& node, int axis) {
    return axis == 0 ? Combined(
                           node, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Combined(
                           node, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::TakesPartInLayout(const Node& node) {
    if (node.IsDestroyed() || !node.ActiveSelf() || !node.GetComponent<RectTransform>()) return false;
    for (const auto& c : node.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        // One enabled component that ignores layout takes the node out, whatever its priority.
        if (const ILayoutElement* e = c->AsLayoutElement(); e && e->IgnoresLayout()) return false;
    }
    return true;
}

}  // namespace quillfen::engine
