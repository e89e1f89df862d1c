/*
 * Packs rectangles into a page by cutting its height into shelves and the width of each shelf in
 * use into free spans. Place looks for a span on a shelf in use, opens a new shelf out of free
 * height when none suits, and records the slot. Free checks the slot against that record, returns
 * its span and lets an emptied shelf melt into the free height around it. Shelves stay ordered by
 * y without gaps and spans by x, which the binary searches depend on. A slot that Free refuses
 * leaves the page as it was.
 */
#include "engine/backend_sdl/ShelfPacker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quillfen::engine {
namespace {
// New shelves are made a little taller than asked (a multiple of this), so runs of about the same height
// (one font size, inked a little differently) share them.
constexpr int kShelfStep = 4;

std::string Describe(const ShelfPacker::Slot& s) {
    return std::to_string(s.width) + " x " + std::to_string(s.height) + " at (" + std::to_string(s.x) + ", " +
           std::to_string(s.y) + ")";
}
}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw std::invalid_argument("a packing page needs a size of at least 1 x 1");
    // The page starts as one free shelf over its whole height, so the list is never empty and
    // ShelfAt has a shelf for each row from 0.
    shelves_.push_back(Shelf{0, height, false, {}, 0});
}

bool ShelfPacker::Fits(int width, int height) const {
    return width >= 1 && height >= 1 && width <= width_ - 2 * kGutter && height <= height_ - 2 * kGutter;
}

bool ShelfPacker::Place(int width, int height, Slot& out) {
    if (width < 1 || height < 1) throw std::invalid_argument("a packed rectangle needs a size of at least 1 x 1");
    if (!Fits(width, height)) return false;
    const int pw = width + 2 * kGutter;
    const int ph = height + 2 * kGutter;
    // Best fit among the shelves in use that are not much taller than asked: the least height to spare, then
    // the narrowest free span.
    const int tolerance = std::max(kShelfStep, ph / 4);
    // The list's size stands for "none found yet", both here and after the search for free height.
    std::size_t bestShelf = shelves_.size();
    std::size_t bestSpan = 0;
    for (std::size_t i = 0; i < shelves_.size(); ++i) {
        const Shelf& s = shelves_[i];
        // Too much spare height rules a shelf out: a run 13 texels high needs 15 with its gutter
        // and takes a shelf of 15 to 19.
        if (!s.inUse || s.height < ph || s.height - ph > tolerance) continue;
        for (std::size_t k = 0; k < s.free.size(); ++k) {
            if (s.free[k].width < pw) continue;
            const bool better =
                bestShelf == shelves_.size() || s.height < shelves_[bestShelf].height ||
                (s.height == shelves_[bestShelf].height && s.free[k].width < shelves_[bestShelf].free[bestSpan].width);
            if (better) {
                bestShelf = i;
                bestSpan = k;
            }
        }
    }
    if (bestShelf == shelves_.size()) {
        // A new shelf from the first free height that has room.
        for (std::size_t i = 0; i < shelves_.size(); ++i) {
            if (shelves_[i].inUse || shelves_[i].height < ph) continue;
            // Rounded up to the step but not past the free height: 15 becomes 16, or stays 15 when
            // no more is left.
            const int shelfHeight = std::min(shelves_[i].height, (ph + kShelfStep - 1) / kShelfStep * kShelfStep);
            const int rest = shelves_[i].height - shelfHeight;
            shelves_[i].height = shelfHeight;
            shelves_[i].inUse = true;
            shelves_[i].free.assign(1, Span{0, width_});
            shelves_[i].slots = 0;
            if (rest > 0) {
                // The height left over becomes a free shelf below, so the page stays covered. The
                // insert can move the shelves in memory, so only indexes are kept until it is
                // done.
                shelves_.insert(shelves_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                Shelf{shelves_[i].y + shelfHeight, rest, false, {}, 0});
            }
            bestShelf = i;
            bestSpan = 0;
            break;
        }
        if (bestShelf == shelves_.size()) return false;
    }
    Shelf& shelf = shelves_[bestShelf];
    Span& span = shelf.free[bestSpan];
    out = Slot{span.x + kGutter, shelf.y + kGutter, width, height};
    span.x += pw;
    span.width -= pw;
    // A used-up span is dropped, so the list holds only spans with room.
    if (span.width == 0) shelf.free.erase(shelf.free.begin() + static_cast<std::ptrdiff_t>(bestSpan));
    shelf.slots += 1;
    placed_.emplace(out.x, out.y, out.width, out.height);
    return true;
}

std::size_t ShelfPacker::ShelfAt(int y) const {
    // Finds the first shelf starting below the row and steps back one: with shelves at 0, 16 and
    // 40, row 16 gives the second.
    auto it = std::upper_bound(shelves_.begin(), shelves_.end(), y, [](int v, const Shelf& s) { return v < s.y; });
    return static_cast<std::size_t>(it - shelves_.begin()) - 1;
}

void ShelfPacker::Free(const Slot& slot) {
    const int px = slot.ReservedX();
    const int py = slot.ReservedY();
    const int pw = slot.ReservedWidth();
    const int ph = slot.ReservedHeight();
    if (slot.width < 1 || slot.height < 1 || px < 0 || py < 0 || px + pw > width_ || py + ph > height_) {
        throw std::logic_error("freed a slot off the page: " + Describe(slot));
    }
    // All four numbers must match what Place handed out, so a slot altered by its holder is
    // refused too.
    const auto placed = placed_.find({slot.x, slot.y, slot.width, slot.height});
    if (placed == placed_.end())
        throw std::logic_error("freed a slot that was not placed (or twice): " + Describe(slot));
    const std::size_t i = ShelfAt(py);
    Shelf& shelf = shelves_[i];
    // Slots stand at the top of their shelf and are never taller than it.
    if (!shelf.inUse || shelf.y != py || ph > shelf.height) {
        throw std::logic_error("the packer lost a slot's shelf: " + Describe(slot));
    }
    // The first free span starting at or after the slot; only it and the one before it could
    // overlap or touch the slot.
    auto next =
        std::lower_bound(shelf.free.begin(), shelf.free.end(), px, [](const Span& s, int x) { return s.x < x; });
    const bool overlapsNext = next != shelf.free.end() && next->x < px + pw;
    const bool overlapsPrevious = next != shelf.free.begin() && std::prev(next)->x + std::prev(next)->width > px;
    if (overlapsNext || overlapsPrevious) {
        throw std::logic_error("the packer lost a slot's space: " + Describe(slot));
    }
    placed_.erase(placed);
    next = shelf.free.insert(next, Span{px, pw});
    // Touching spans are joined at once: freeing 20 to 30 between free 10 to 20 and 30 to 50
    // leaves one span, 10 to 50.
    if (auto after = std::next(next); after != shelf.free.end() && after->x == next->x + next->width) {
        next->width += after->width;
        shelf.free.erase(after);
    }
    if (next != shelf.free.begin()) {
        auto before = std::prev(next);
        if (before->x + before->width == next->x) {
            before->width += next->width;
            shelf.free.erase(next);
        }
    }
    shelf.slots -= 1;
    if (shelf.slots == 0) {
        shelf.inUse = false;
        shelf.free.clear();
        MergeFreeShelves(i);
    }
}

void ShelfPacker::MergeFreeShelves(std::size_t at) {
    // The shelf below goes first, since erasing it leaves `at` valid; merging into the shelf above
    // erases `at` itself.
    if (at + 1 < shelves_.size() && !shelves_[at + 1].inUse) {
        shelves_[at].height += shelves_[at + 1].height;
        shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
    if (at > 0 && !shelves_[at - 1].inUse) {
        shelves_[at - 1].height += shelves_[at].height;
        shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

}  // namespace quillfen::engine
