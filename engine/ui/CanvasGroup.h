// An alpha group over a node's subtree: its alpha multiplies every graphic
// below, and it can make the subtree non-interactable or transparent to
// raycasts. Nested groups multiply unless one ignores its parents. Screens
// fade their frames through it; the raycaster, selectables and draw list read
// it through the static queries.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class CanvasGroup final : public Component {
public:
    // Kept at hand on its node (the first one): every graphic drawn asks each node above it for its groups,
    // every frame, and nearly every node has none.
    static constexpr int kKeptSlot = UiNodeSlots::kCanvasGroup;
    int KeptSlot() const override { return kKeptSlot; }
    std::string_view TypeName() const override { return "CanvasGroup"; }
    std::shared_ptr<Component> Clone() const override;

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1]; a value that is not a number reads 0.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The product of the enabled groups on the node and above it.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace quillfen::engine
