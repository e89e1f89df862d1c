// Lays its children out in a grid of equal cells: filled along rows or
// columns from a chosen corner, with a fixed column or row count or as many
// as fit. Children get the cell size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"

namespace quillfen::engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::string_view TypeName() const override { return "GridLayoutGroup"; }
    std::shared_ptr<Component> Clone() const override;

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    // Test seam: the grid tests lay out from other corners and axes than the prefabs use.
    void SetStartCorner(Corner c) { startCorner_ = c; }
    void SetStartAxis(Axis a) { startAxis_ = a; }

    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    void LayCellsAlongAxis(int axis);
    // What one axis's cells were last laid out from, read right after: the grid's values, its rectangle,
    // the children taking part and its node's count of changes to its children (Node::ChildrenStamp). The
    // same again gives the same values for every child, bit for bit (the placing sets each child's anchors,
    // size and place from these alone, and a child's change since would have moved the count), so nothing
    // is set: a grid whose cells stand costs a comparison a frame.
    struct Laid {
        std::array<std::uint32_t, 14> values{};
        Rect own{};
        std::vector<RectTransform*> children;
        std::uint32_t childrenStamp = 0;
    };
    std::array<std::uint32_t, 14> Values(int axis) const;
    Rect OwnRectNow(int axis) const;
    // Whether the axis's cells stand as last laid out from the same inputs.
    bool Stands(int axis) const;
    std::array<Laid, 2> laid_{};
    std::array<bool, 2> laidKept_{};
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace quillfen::engine
