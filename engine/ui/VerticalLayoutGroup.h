// Lays its children out in a column, top to bottom; see HorizontalOrVerticalLayoutGroup.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace quillfen::engine {

// Adds no state: the four layout overrides pick the axis (0 horizontal, 1 vertical) and pass true
// in each call, leaving the arithmetic to the base.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
    std::shared_ptr<Component> Clone() const override {
        auto c = std::make_shared<VerticalLayoutGroup>();
        // The class has no fields of its own; one added here would also need copying in this
        // method.
        CopyHvTo(*c);
        return c;
    }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace quillfen::engine
