#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {
namespace {

// The layout walks go only down the paths that lead to a layout component (Node::kLayoutWalk): a UI tree's
// many texts and images take no part, and each component names its own layout faces (AsLayoutElement,
// AsLayoutController), so nothing is searched or cast. Lists are read by index, as a pass changes no tree.
bool TakesPart(const Node& n) {
    return !n.IsDestroyed() && n.ActiveSelf() && n.WalkCount(Node::kLayoutWalk) > 0;
}

bool Enabled(const Component& c) { return !c.IsDestroyed() && c.Enabled(); }

// Children before their parent: a group's input is its children's sizes.
void Calculate(Node& n, int axis) {
    if (!TakesPart(n)) return;
    for (std::size_t i = 0; i < n.ChildCount(); ++i) Calculate(*n.Child(i), axis);
    if (n.OwnWalkCount(Node::kLayoutWalk) == 0) return;
    for (std::size_t i = 0; i < n.Components().size(); ++i) {
        Component& c = *n.Components()[i];
        // Only a group has input to work out: a text's or a layout element's sizes are read when asked.
        ILayoutElement* element = Enabled(c) && c.TakesPartInLayoutPass() ? c.AsLayoutElement() : nullptr;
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
    if (n.OwnWalkCount(Node::kLayoutWalk) > 0 && RectTransform::Of(&n)) {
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
    for (std::size_t i = 0; i < n.ChildCount(); ++i) SetLayout(*n.Child(i), axis);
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
