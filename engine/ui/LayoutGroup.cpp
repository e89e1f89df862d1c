#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

void LayoutGroup::CopyGroupTo(LayoutGroup& other) const {
    other.padding_ = padding_;
    other.childAlignment_ = childAlignment_;
}

RectTransform& LayoutGroup::OwnRect() const {
    RectTransform* rt = GetNode().GetComponent<RectTransform>();
    if (!rt) rt = GetNode().AddComponent<RectTransform>();
    return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The horizontal pass runs first in every rebuild, so the child list is taken here, and taken again only
    // when the node's count of changes to its children moved: everything TakesPartInLayout reads of a child (it
    // added, removed, moved in the order, activated, deactivated or destroyed; a component of it attached,
    // enabled, disabled or destroyed; a layout element's ignoring set) moves that count.
    const Node& node = GetNode();
    if (childrenKept_ && childrenStamp_ == node.ChildrenStamp()) return;
    children_.clear();
    for (const auto& child : node.Children()) {
        if (!LayoutUtility::TakesPartInLayout(*child)) continue;
        children_.push_back(child->GetComponent<RectTransform>());
    }
    childrenStamp_ = node.ChildrenStamp();
    childrenKept_ = true;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + padding_.Along(axis);
    const float available = AxisOf(OwnRect().GetRect().Size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 amin = child.AnchorMin();
    Vector2 amax = child.AnchorMax();
    SetAxis(amin, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(amax, axis, axis == 0 ? 0.0f : 1.0f);
    child.SetAnchors(amin, amax);
    if (size >= 0.0f) {
        Vector2 sd = child.SizeDelta();
        SetAxis(sd, axis, size);
        child.SetSizeDelta(sd);
    }
    const float s = AxisOf(child.SizeDelta(), axis);
    Vector2 ap = child.AnchoredPosition();
    const float pivot = AxisOf(child.Pivot(), axis);
    SetAxis(ap, axis, axis == 0 ? pos + s * pivot : -pos - s * (1.0f - pivot));
    child.SetAnchoredPosition(ap);
}

}  // namespace quillfen::engine
