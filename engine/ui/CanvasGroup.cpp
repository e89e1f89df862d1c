/*
 * Works out the alpha, interactability and raycast blocking in force at a node by walking from it
 * up through its parents. Nothing is cached, so a changed setting shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace quillfen::engine {

std::shared_ptr<Component> CanvasGroup::Clone() const {
    auto c = std::make_shared<CanvasGroup>();
    c->alpha_ = alpha_;
    c->interactable_ = interactable_;
    c->blocksRaycasts_ = blocksRaycasts_;
    c->ignoreParentGroups_ = ignoreParentGroups_;
    return c;
}

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is tested first because std::clamp would let it through, and it would then spoil every
    // product in AlphaAt.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
// Visits the enabled groups from the node upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        // The kept first group says at once that a node has none.
        if (!n->GetComponent<CanvasGroup>()) continue;
        bool stop = false;
        for (const auto& c : n->Components()) {
            if (c->IsDestroyed() || c->KeptSlot() != CanvasGroup::kKeptSlot) continue;
            auto& g = static_cast<CanvasGroup&>(*c);
            if (!g.Enabled()) continue;
            visit(g);
            // The flag only takes effect after the node's whole component list is done, so other
            // groups on the same node count whatever their order.
            stop = stop || g.IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    // Alphas of 0.5 here and 0.8 on the parent give 0.4; with no group the result stays 1.
    ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { ok = ok && g.interactable_; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts_; });
    return ok;
}

}  // namespace quillfen::engine
