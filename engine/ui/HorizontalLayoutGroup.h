// Lays its children out in a row, left to right; see HorizontalOrVerticalLayoutGroup.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace quillfen::engine {

// Fixes the shared layout code to a row by passing isVertical as false in all four passes, so
// widths add up along axis 0 while the height on axis 1 comes from the largest child.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
    std::shared_ptr<Component> Clone() const override {
        auto c = std::make_shared<HorizontalLayoutGroup>();
        CopyHvTo(*c);
        return c;
    }
    void CalculateLayoutInputHorizontal() override {
        // The base step runs before the children are measured; the vertical pass doesn't repeat
        // it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace quillfen::engine
