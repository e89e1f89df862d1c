// Places rectangles on a page of fixed size in shelves: horizontal bands, each
// as tall as the rectangles it holds (or a little taller), filled from the left.
// Every rectangle is reserved with a gutter of kGutter texels on each side that
// no other rectangle's reservation touches, so a texture filtered linearly
// never blends a rectangle's edge with a neighbour's texels. A freed rectangle's
// space is given back to its shelf (merged with the free space beside it); a
// shelf left with nothing on it becomes free height again (merged with the free
// shelves above and below), so a page that empties is whole again. The text
// cache packs its runs into its texture pages with it; no SDL in here.
#pragma once

#include <cstddef>
#include <set>
#include <tuple>
#include <vector>

namespace quillfen::engine {

class ShelfPacker {
public:
    static constexpr int kGutter = 1;

    // A rectangle placed on the page, without its gutter.
    struct Slot {
        int x = 0, y = 0, width = 0, height = 0;
        // The texels reserved for it: the rectangle and its gutter.
        int ReservedX() const { return x - kGutter; }
        int ReservedY() const { return y - kGutter; }
        int ReservedWidth() const { return width + 2 * kGutter; }
        int ReservedHeight() const { return height + 2 * kGutter; }
    };

    // A page of `width` x `height` texels (each at least 1; programming error otherwise).
    ShelfPacker(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether a rectangle of that size fits on an empty page.
    bool Fits(int width, int height) const;

    // A place for a rectangle of `width` x `height` (each at least 1), or false when the page has no room.
    bool Place(int width, int height, Slot& out);
    // Gives back a slot that Place handed out; a slot not placed (or freed twice) is a programming error.
    void Free(const Slot& slot);

    std::size_t SlotCount() const { return placed_.size(); }
    bool Empty() const { return placed_.empty(); }

private:
    struct Span {
        int x = 0, width = 0;
    };
    struct Shelf {
        int y = 0, height = 0;
        bool inUse = false;      // holds slots (its height is fixed); otherwise free height
        std::vector<Span> free;  // free spans, by x (only when in use)
        std::size_t slots = 0;
    };
    // The shelf that row `y` lies in.
    std::size_t ShelfAt(int y) const;
    void MergeFreeShelves(std::size_t at);

    int width_;
    int height_;
    std::vector<Shelf> shelves_;                       // by y, covering [0, height_)
    std::set<std::tuple<int, int, int, int>> placed_;  // x, y, width, height of the slots handed out
};

}  // namespace quillfen::engine
