/*
 * Reports the room a grid needs and places its children in equal cells. The horizontal pass only
 * sets anchors and sizes; the vertical pass reads the grid's rectangle and sets every position.
 * Each axis keeps a record of the inputs it was last laid out from, and a pass whose inputs still
 * match returns without touching the children. Inputs must be calculated before cells are set,
 * widths before heights.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

// The layout records are left out of the copy: they hold pointers to this grid's children, and the
// copy must lay out its own on its first pass.
std::shared_ptr<Component> GridLayoutGroup::Clone() const {
    auto c = std::make_shared<GridLayoutGroup>();
    CopyGroupTo(*c);
    c->cellSize_ = cellSize_;
    c->spacing_ = spacing_;
    c->startCorner_ = startCorner_;
    c->startAxis_ = startAxis_;
    c->constraint_ = constraint_;
    c->constraintCount_ = constraintCount_;
    return c;
}

namespace {
// Rounds up for a non-negative count: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows. A
// divisor of zero or less gives 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns, the square root rounded up.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto space = [&](int columns) {
        // Each column is counted with a gap, then the one after the last column is taken off.
        // Three columns of 100 with gaps of 10 and padding of 20 need 20 + 330 - 10 = 340.
        return Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(space(minColumns), space(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count depends on the width the horizontal pass has already given the grid, so
        // this can't be worked out before it.
        const float width = OwnRect().GetRect().width;
        // Adding one gap lets the last column go without its own: a width of 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps float rounding from
        // losing a column that fits exactly.
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    const float minSpace = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

namespace {
// Comparing bits rather than floats lets a NaN match itself, so such a grid can still stand; the
// price is that 0 and -0 count as different.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
bool SameBits(const Rect& a, const Rect& b) {
    return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.width) == Bits(b.width) &&
           Bits(a.height) == Bits(b.height);
}
}  // namespace

// Every setting the placing reads has to be in this list. One left out could change without the
// cells being laid again.
std::array<std::uint32_t, 14> GridLayoutGroup::Values(int axis) const {
    const RectOffset& padding = Padding();
    return {Bits(cellSize_.x),
            Bits(cellSize_.y),
            Bits(spacing_.x),
            Bits(spacing_.y),
            static_cast<std::uint32_t>(startCorner_),
            static_cast<std::uint32_t>(startAxis_),
            static_cast<std::uint32_t>(constraint_),
            static_cast<std::uint32_t>(constraintCount_),
            Bits(padding.left),
            Bits(padding.right),
            Bits(padding.top),
            Bits(padding.bottom),
            static_cast<std::uint32_t>(ChildAlignment()),
            static_cast<std::uint32_t>(axis)};
}

// The horizontal pass always gets the same empty rectangle, so resizing the grid alone doesn't
// make it set the cell sizes again.
Rect GridLayoutGroup::OwnRectNow(int axis) const {
    // Only the vertical pass reads the grid's own rectangle (the layout pass calls a grid with one).
    const RectTransform* own = axis == 1 ? RectTransform::Of(&GetNode()) : nullptr;
    return own ? own->GetRect() : Rect{};
}

bool GridLayoutGroup::Stands(int axis) const {
    const Laid& laid = laid_[axis == 0 ? 0 : 1];
    return laidKept_[axis == 0 ? 0 : 1] && laid.childrenStamp == GetNode().ChildrenStamp() &&
           laid.children == Children() && laid.values == Values(axis) && SameBits(laid.own, OwnRectNow(axis));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    if (Stands(axis)) return;
    Laid& laid = laid_[axis == 0 ? 0 : 1];
    // The record is void until it has been written in full, so a pass that is cut short is laid
    // again next time.
    laidKept_[axis == 0 ? 0 : 1] = false;
    LayCellsAlongAxis(axis);
    // Read after the placing: what it set moved the count.
    laid.values = Values(axis);
    laid.own = OwnRectNow(axis);
    laid.children = Children();
    laid.childrenStamp = GetNode().ChildrenStamp();
    laidKept_[axis == 0 ? 0 : 1] = true;
}

void GridLayoutGroup::LayCellsAlongAxis(int axis) {
    const auto& children = Children();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both sizes and are set in the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below run from 1 to the count, and std::clamp needs its upper bound to be no less
    // than its lower one.
    if (count == 0) return;
    const Vector2 size = OwnRect().GetRect().Size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Five children in 2 fixed columns need 3 rows; with no more children than columns, one
        // row is enough.
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        auto fit = [](float avail, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
        cellCountY = fit(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom. LowerLeft is 2, which gives cornerX 0 and cornerY 1. Reordering the enum would
    // break this.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The used cells are counted apart from those that would fit, so the alignment moves the
        // block the children really fill. Two children in a grid of 3 fixed columns use 2 columns,
        // while rows still break after 3.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        // With 3 cells to a row, child 4 lands in column 1 of row 1, counting from 0. The vertical
        // start axis swaps the two, so columns fill first.
        if (startAxis_ == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the used cells, not the ones that would fit: with 3 used columns, column
        // 0 becomes column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(posX), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(posY), cellSize_.y);
    }
}

}  // namespace quillfen::engine
