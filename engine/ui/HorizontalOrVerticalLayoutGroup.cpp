/*
 * Measures and places children in a line, for either direction. CalcAlongAxis totals the
 * children's minimum, preferred and flexible sizes, and SetChildrenAlongAxis later reads those
 * totals back to split the group's real size, so the calculation for an axis must come first. Both
 * get each child's sizes from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

void HorizontalOrVerticalLayoutGroup::CopyHvTo(HorizontalOrVerticalLayoutGroup& other) const {
    CopyGroupTo(other);
    other.spacing_ = spacing_;
    other.controlWidth_ = controlWidth_;
    other.controlHeight_ = controlHeight_;
    other.expandWidth_ = expandWidth_;
    other.expandHeight_ = expandHeight_;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so it never shrinks or grows with the group.
    if (!controlSize) {
        min = AxisOf(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child.GetNode(), axis);
        preferred = LayoutUtility::GetPreferredSize(child.GetNode(), axis);
        flexible = LayoutUtility::GetFlexibleSize(child.GetNode(), axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = Padding().Along(axis);
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? expandWidth_ : expandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis runs across the line of children. A row (isVertical false) gives false
    // for axis 0, where sizes add up, and true for axis 1, where the largest child decides.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = Children();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the last one comes off: three children of 50 with
    // gaps of 10 and padding of 20 give 20 + 180 - 10 = 190. An empty group has no gap to remove.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may prefer less than its minimum; the total preferred size must still not fall below
    // the total minimum, as the blend between them relies on it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisOf(OwnRect().GetRect().Size(), axis);
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? expandWidth_ : expandHeight_;
    const float alignment = AlignmentOnAxis(ChildAlignment(), axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = Children();
    if (alongOtherAxis) {
        const float innerSize = size - Padding().Along(axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With an inner size of 80, a child of minimum 20 and preferred 50 gets 50, or the
            // full 80 if it is flexible. The inner max keeps the upper bound from falling below
            // the minimum, as std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is moved within its slot: 40 wide in a slot of 100
                // with an alignment of 0.5, it shifts by 30.
                const float offsetInCell = (required - AxisOf(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? Padding().left : Padding().top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f) {
            // With nobody to take the spare room, the children are aligned as one block. The start
            // offset is asked for with a size that leaves out the padding, so it is subtracted
            // here.
            pos = GetStartOffset(axis, TotalPreferred(axis) - Padding().Along(axis));
        } else {
            // Spare room per unit of flexible size: 60 left over with a total of 3 gives 20 a
            // unit, so a child with flexible 2 grows by 40.
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis)) {
        // How far the children grow from minimum to preferred: a size of 150 between totals of 100
        // and 200 gives 0.5. Below the total minimum it stays 0, so children keep their minimum
        // and run past the group's edge.
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - AxisOf(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to
        // their shares too.
        pos += childSize + spacing_;
    }
}

}  // namespace quillfen::engine
