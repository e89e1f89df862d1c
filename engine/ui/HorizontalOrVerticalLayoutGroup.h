// Shared work of the horizontal and vertical layout groups: children in a row
// (or column) with spacing; along the other axis each child takes the inner
// size. With "control child size" the group sets the children's sizes from
// their min, preferred and flexible sizes; with "force expand" every child
// counts as flexible and shares the spare room.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace quillfen::engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void SetChildControlWidth(bool v) { controlWidth_ = v; }
    void SetChildControlHeight(bool v) { controlHeight_ = v; }
    void SetChildForceExpandWidth(bool v) { expandWidth_ = v; }
    void SetChildForceExpandHeight(bool v) { expandHeight_ = v; }

protected:
    void CopyHvTo(HorizontalOrVerticalLayoutGroup& other) const;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float spacing_ = 0.0f;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace quillfen::engine
