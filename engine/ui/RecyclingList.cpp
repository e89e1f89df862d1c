/*
 * Shows a long list with cells only for the entries in view, turning the content's scrolled
 * distance into a range of lines and that into entry indices. Initialize hooks on to the scroll
 * view, sizes the content for all entries and fills the visible ones; later scroll events call
 * UpdateVisible without force, which fills only entries that have come into view. Cells that leave
 * the view go inactive into a pool, from which TakeCell draws before it copies the template. The
 * entries' data stays with the owner of the fill callback.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace quillfen::engine {

void RecyclingList::OnDestroy() {
    // The listener captures this list, so it must not outlive it. The kept pointer is only
    // compared, never followed: removal goes through the scroll view found on the node now.
    if (ScrollRect* s = Scroll(); s && s == listening_) s->OnValueChanged().RemoveListener(listenerId_);
    listening_ = nullptr;
}

void RecyclingList::SetItemTemplate(Node* item) {
    templateNode_ = item ? item->Handle() : NodeHandle();
    ownedTemplate_.reset();
}

void RecyclingList::SetItemTemplate(Node::Ptr item) {
    templateNode_ = item ? item->Handle() : NodeHandle();
    // Keeps a free-standing template alive, which may have no other owner.
    ownedTemplate_ = std::move(item);
}

ScrollRect* RecyclingList::Scroll() const {
    return NodePtr() ? GetNode().GetComponent<ScrollRect>() : nullptr;
}

Vector2 RecyclingList::CellSize() const {
    // Both sides must be positive: a size of 80 by 0 is passed over as a whole, and the template's
    // rectangle is used.
    if (cellSize_.x > 0.0f && cellSize_.y > 0.0f) return cellSize_;
    if (const RectTransform* rt = RectTransform::Of(templateNode_.Get())) return rt->GetRect().Size();
    return {100.0f, 100.0f};
}

void RecyclingList::ListenToScroll() {
    ScrollRect* s = Scroll();
    // Initialize may run many times; this keeps it to one listener per scroll view.
    if (!s || s == listening_) return;
    listening_ = s;
    listenerId_ = s->OnValueChanged().AddListener([this](Vector2 position) {
        // The cells are brought up to date first, so the scroll callback finds the new ones in
        // place.
        UpdateVisible(false);
        if (scroll_) {
            try {
                scroll_(position);
            } catch (const std::exception& e) {
                Log::Error("ui", std::string("list scroll callback threw: ") + e.what());
            }
        }
    });
}

void RecyclingList::LayoutContent() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!content) return;
    const Vector2 cell = CellSize();
    // Rounds up: 10 entries at 3 per line make (10 + 2) / 3 = 4 lines. The setter keeps
    // cellsPerLine_ at 1 or more, so the division holds.
    const int lines = (count_ + cellsPerLine_ - 1) / cellsPerLine_;
    if (axis_ == Axis::Vertical) {
        // No spacing follows the last line: 4 lines of 50 with spacing 10 give 4 * 60 - 10 = 230.
        const float h = lines > 0 ? static_cast<float>(lines) * (cell.y + spacing_.y) - spacing_.y : 0.0f;
        // Stretched across the parent's width and pinned to its top, so a size delta of 0 means
        // full width and the height comes from the delta alone.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, h + padding_.Vertical()});
    } else {
        const float w = lines > 0 ? static_cast<float>(lines) * (cell.x + spacing_.x) - spacing_.x : 0.0f;
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({w + padding_.Horizontal(), 0});
    }
}

void RecyclingList::PlaceCell(Node& cell, int index) const {
    RectTransform* rt = RectTransform::Of(&cell);
    if (!rt) rt = cell.AddComponent<RectTransform>();
    const Vector2 size = CellSize();
    const int line = index / cellsPerLine_;
    const int across = index % cellsPerLine_;
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    const float lineStep = axis_ == Axis::Vertical ? size.y + spacing_.y : size.x + spacing_.x;
    const float acrossStep = axis_ == Axis::Vertical ? size.x + spacing_.x : size.y + spacing_.y;
    if (axis_ == Axis::Vertical) {
        rt->SetAnchoredPosition({padding_.left + acrossStep * static_cast<float>(across),
                                 -(padding_.top + lineStep * static_cast<float>(line))});
    } else {
        rt->SetAnchoredPosition({padding_.left + lineStep * static_cast<float>(line),
                                 -(padding_.top + acrossStep * static_cast<float>(across))});
    }
}

Node* RecyclingList::TakeCell() {
    // Handles whose node is gone are dropped on the way to a usable one.
    while (!pool_.empty()) {
        Node* n = pool_.back().Get();
        pool_.pop_back();
        if (n) return n;
    }
    Node* tmpl = templateNode_.Get();
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    if (!tmpl || !content) return nullptr;
    Node* cell = content->GetNode().AddChild(tmpl->Clone());
    cell->SetName(tmpl->Name());
    return cell;
}

void RecyclingList::UpdateVisible(bool force) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    const RectTransform* view = s ? s->Viewport() : nullptr;
    if (!content || !view) return;
    const Vector2 cell = CellSize();
    const bool vertical = axis_ == Axis::Vertical;
    const float pitch = vertical ? cell.y + spacing_.y : cell.x + spacing_.x;
    const float start = vertical ? padding_.top : padding_.left;
    // The content moves up as a vertical list scrolls, so y grows; a horizontal one moves left, so
    // x falls and is negated.
    const float scrolled = vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    const float viewSize = vertical ? view->GetRect().height : view->GetRect().width;
    const int lines = (count_ + cellsPerLine_ - 1) / cellsPerLine_;
    int first = 0, last = 0;
    // A pitch of zero or less, or an empty list, leaves the range empty and avoids a division by
    // zero.
    if (pitch > 0.0f && lines > 0) {
        // With pitch 60, no padding, 130 scrolled and a view of 200, first is 2 and last is 6, one
        // past the last line shown. The clamp covers content pulled beyond either end.
        first = std::clamp(static_cast<int>(std::floor((scrolled - start) / pitch)), 0, lines);
        last = std::clamp(static_cast<int>(std::ceil((scrolled + viewSize - start) / pitch)), first, lines);
    }
    const int from = first * cellsPerLine_;
    // The last line may be partly filled: 4 lines of 3 reach 12, but 10 entries stop at 10.
    const int to = std::min(count_, last * cellsPerLine_);

    // Cells out of range are released before new ones are taken, so the same pass can reuse them.
    // An entry whose node is gone is erased and later counts as fresh.
    for (auto it = visible_.begin(); it != visible_.end();) {
        Node* n = it->second.Get();
        if (!n || it->first < from || it->first >= to) {
            if (n) {
                n->SetActive(false);
                pool_.push_back(it->second);
            }
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = from; i < to; ++i) {
        auto it = visible_.find(i);
        const bool fresh = it == visible_.end();
        if (!fresh && !force) continue;
        Node* n = fresh ? TakeCell() : it->second.Get();
        // Without a template no cell can be made, and the remaining entries would fare no better.
        if (!n) return;
        if (fresh) visible_[i] = n->Handle();
        PlaceCell(*n, i);
        // Placed and activated before the fill, so the callback works on a live cell in its final
        // place.
        n->SetActive(true);
        if (fill_) {
            try {
                fill_(*n, i);
            } catch (const std::exception& e) {
                Log::Error("ui", "list fill callback threw for index " + std::to_string(i) + ": " + e.what());
            }
        }
    }
}

void RecyclingList::Initialize(int count) {
    if (count < 0) {
        Log::Warning("ui", "recycling list: negative count " + std::to_string(count) + " taken as 0");
        count = 0;
    }
    ListenToScroll();
    count_ = count;
    LayoutContent();
    if (ScrollRect* s = Scroll(); s && s->Content()) {
        RectTransform* content = s->Content();
        // Must come before UpdateVisible, which reads the range from this position.
        content->SetAnchoredPosition({0, 0});  // back to the start of the list
    }
    UpdateVisible(true);
}

void RecyclingList::Insert(int index) {
    if (index < 0 || index > count_) {
        Log::Warning("ui", "recycling list: insert at " + std::to_string(index) + " outside 0.." +
                               std::to_string(count_) + " ignored");
        return;
    }
    // The index serves the range check alone. UpdateVisible fills at once, so the owner's data
    // must already hold the new entry.
    ++count_;
    LayoutContent();
    UpdateVisible(true);
}

void RecyclingList::Delete(int index) {
    if (index < 0 || index >= count_) {
        Log::Warning("ui", "recycling list: delete at " + std::to_string(index) + " outside the " +
                               std::to_string(count_) + " entries ignored");
        return;
    }
    // The entry that was last drops out of the range, and if it was showing, its cell goes to the
    // pool.
    --count_;
    LayoutContent();
    UpdateVisible(true);
}

std::map<int, Node*> RecyclingList::VisibleCells() const {
    std::map<int, Node*> out;
    for (const auto& [i, h] : visible_) {
        if (Node* n = h.Get()) out[i] = n;
    }
    return out;
}

}  // namespace quillfen::engine
