// A long list (or grid) inside a scroll view that makes only the cells it
// shows: cells are copies of one template, placed line by line on the scroll
// view's content, filled through the fill callback with the entry index they
// now show, and reused (moved and filled again) as the list scrolls. Sits on
// the scroll view's node. Screens drive it with Initialize, Insert and Delete.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectOffset.h"

namespace quillfen::engine {

class ScrollRect;

class RecyclingList : public Component {
public:
    enum class Axis { Vertical, Horizontal };
    using FillCallback = std::function<void(Node& cell, int index)>;
    using ScrollCallback = std::function<void(Vector2 normalizedPosition)>;

    std::string_view TypeName() const override { return "RecyclingList"; }
    void OnDestroy() override;

    // The template is copied for each cell; it may be an inactive child or a free-standing node.
    void SetItemTemplate(Node* item);
    void SetItemTemplate(Node::Ptr item);
    // The size of one cell; taken from the template's rectangle when never set.
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    // Cells side by side across the scrolling direction (1 for a plain list).
    void SetCellsPerLine(int n) { cellsPerLine_ = n < 1 ? 1 : n; }
    void SetAxis(Axis axis) { axis_ = axis; }

    void SetFillCallback(FillCallback fill) { fill_ = std::move(fill); }
    void SetScrollCallback(ScrollCallback scroll) { scroll_ = std::move(scroll); }

    // Shows entries 0 to count - 1 from the start of the list; a negative count is refused.
    void Initialize(int count);
    // One more entry at `index` (0 to Count()); later entries move one place on.
    void Insert(int index);
    // One entry fewer; entries after `index` move one place back.
    void Delete(int index);
    int Count() const { return count_; }
    // Fills every visible cell again.
    void RefreshAll() { UpdateVisible(true); }
    // Test seam: the list tests check which cells show and how many were made.
    // Index to cell of the cells on show now.
    std::map<int, Node*> VisibleCells() const;
    // Cells made so far (shown and pooled).
    int CreatedCells() const { return static_cast<int>(visible_.size() + pool_.size()); }

private:
    ScrollRect* Scroll() const;
    Vector2 CellSize() const;
    void LayoutContent();
    void UpdateVisible(bool force);
    void PlaceCell(Node& cell, int index) const;
    Node* TakeCell();
    void ListenToScroll();

    NodeHandle templateNode_;
    Node::Ptr ownedTemplate_;
    Vector2 cellSize_{0, 0};
    Vector2 spacing_{};
    RectOffset padding_;
    int cellsPerLine_ = 1;
    Axis axis_ = Axis::Vertical;
    int count_ = 0;
    FillCallback fill_;
    ScrollCallback scroll_;
    std::map<int, NodeHandle> visible_;
    std::vector<NodeHandle> pool_;
    int listenerId_ = 0;
    ScrollRect* listening_ = nullptr;
};

}  // namespace quillfen::engine
