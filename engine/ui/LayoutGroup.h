// Base of the layout groups: padding, child alignment, the list of children
// that take part, the sizes it reports to its own parent, and the placing of
// one child along one axis (children are anchored to the top left corner).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }
    unsigned CountedWalks() const override { return UiNodeSlots::CountedIn(UiNodeSlots::kLayoutWalk); }
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

protected:
    void CopyGroupTo(LayoutGroup& other) const;
    const std::vector<RectTransform*>& Children() const { return children_; }
    RectTransform& OwnRect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Where content of the given size starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child at `pos` from the top left along the axis, and sizes it when size >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    // The node's count of changes to its children when children_ was taken: the list stands while it does.
    std::uint32_t childrenStamp_ = 0;
    bool childrenKept_ = false;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace quillfen::engine
