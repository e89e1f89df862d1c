#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {
namespace {

// The layout walks go only down the paths that lead to a layout component (UiNodeSlots::kLayoutWalk): a UI tree's
// many texts and images take no part, and each component names its own layout faces (AsLayoutElement,
// AsLayoutController), so nothing is searched or cast. Lists are read by index, as a pass changes no tree.
bool TakesPart(const Node& n) {
    return !n.IsDestroyed() && n.ActiveSelf() && n.WalkCount(UiNodeSlots::kLayoutWalk) > 0;
}

bool Enabled(const Component& c) { return !c.IsDestroyed() && c.Enabled(); }

// Walks the children that take part, in order, and stops after the last of them: a node's count is its own
// components' and those of its children that count (active, not gone), so once the children visited hold all
// of it the rest hold none and would each be passed by. A child being destroyed still counts until it goes
// but is not visited, and then the walk simply goes to the end, as it did.
template <class Visit>
void ForEachTakingPart(Node& n, Visit&& visit) {
    int left = n.WalkCount(UiNodeSlots::kLayoutWalk) - n.OwnWalkCount(UiNodeSlots::kLayoutWalk);
    for (std::size_t i = 0; i < n.ChildCount() && left > 0; ++i) {
        Node& child = *n.Child(i);
        if (!TakesPart(child)) continue;
        left -= child.WalkCount(UiNodeSlots::kLayoutWalk);
        visit(child);
    }
}

// Children before their parent: a group's input is its children's sizes.
void Calculate(Node& n, int axis) {
    if (!TakesPart(n)) return;
    ForEachTakingPart(n, [axis](Node& child) { Calculate(child, axis); });
    if (n.OwnWalkCount(UiNodeSlots::kLayoutWalk) == 0) return;
    for (std::size_t i = 0; i < n.Components().size(); ++i) {
        Component& c = *n.Components()[i];
        // Only a group has input to work out: a text's or a layout element's sizes are read when asked.
        ILayoutElement* element = Enabled(c) && (c.CountedWalks() & UiNodeSlots::CountedIn(UiNodeSlots::kLayoutWalk)) != 0 ? c.AsLayoutElement() : nullptr;
        if (!element) continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// A parent before its children: a group sizes its children, which then arrange theirs.
void SetLayout(Node& n, int axis) {
    if (!TakesPart(n)) return;
    if (n.OwnWalkCount(UiNodeSlots::kLayoutWalk) > 0 && RectTransform::Of(&n)) {
        // Self controllers first: a fitter sizes the node before a group arranges its children in it.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < n.Components().size(); ++i) {
                Component& c = *n.Components()[i];
                ILayoutController* controller = Enabled(c) ? c.AsLayoutController() : nullptr;
                if (!controller || controller->ControlsSelf() != (pass == 0)) continue;
                if (axis == 0)
                    controller->SetLayoutHorizontal();
                else
                    controller->SetLayoutVertical();
            }
        }
    }
    ForEachTakingPart(n, [axis](Node& child) { SetLayout(child, axis); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
    try {
        Calculate(root, 0);
        SetLayout(root, 0);
        Calculate(root, 1);
        SetLayout(root, 1);
    } catch (const std::exception& e) {
        Log::Error("ui", std::string("layout pass threw under ") + root.Path() + ": " + e.what());
    }
}

}  // namespace quillfen::engine
