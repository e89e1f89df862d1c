// The text pages' packer: rectangles placed with their gutters never overlap nor leave the page, freed
// space is placed again, a page that empties is whole again, and a full page says so.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend_sdl/ShelfPacker.h"

namespace quillfen::test {
namespace {

using engine::ShelfPacker;
using Slot = ShelfPacker::Slot;

bool ReservedOverlap(const Slot& a, const Slot& b) {
    return a.ReservedX() < b.ReservedX() + b.ReservedWidth() && b.ReservedX() < a.ReservedX() + a.ReservedWidth() &&
           a.ReservedY() < b.ReservedY() + b.ReservedHeight() && b.ReservedY() < a.ReservedY() + a.ReservedHeight();
}

// Every slot (its gutter included) on the page and clear of every other one's.
std::string CheckApart(const ShelfPacker& packer, const std::vector<Slot>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        if (s.ReservedX() < 0 || s.ReservedY() < 0 || s.ReservedX() + s.ReservedWidth() > packer.Width() ||
            s.ReservedY() + s.ReservedHeight() > packer.Height()) {
            return "slot " + std::to_string(i) + " leaves the page";
        }
        for (std::size_t k = i + 1; k < slots.size(); ++k) {
            if (ReservedOverlap(s, slots[k]))
                return "slots " + std::to_string(i) + " and " + std::to_string(k) + " overlap";
        }
    }
    return "";
}

TEST(ShelfPackerTest, SlotsWithTheirGuttersNeverOverlapWhilePlacedFreedAndPlacedAgain) {
    ShelfPacker packer(256, 256);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> width(1, 90);
    std::uniform_int_distribution<int> height(1, 30);
    std::vector<Slot> slots;
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        // Fill until a run of refusals, then give back every other slot.
        for (int i = 0; i < 60; ++i) {
            Slot s;
            if (packer.Place(width(random), height(random), s)) {
                slots.push_back(s);
            } else {
                ++refused;
            }
        }
        ASSERT_EQ(CheckApart(packer, slots), "") << "round " << round;
        ASSERT_EQ(packer.SlotCount(), slots.size());
        for (std::size_t i = slots.size(); i-- > 0;) {
            if ((i + static_cast<std::size_t>(round)) % 2 == 0) {
                packer.Free(slots[i]);
                slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    EXPECT_GT(refused, 0) << "the page was filled";
    for (const Slot& s : slots) packer.Free(s);
    EXPECT_TRUE(packer.Empty());
    // Emptied, the page is whole again: its largest rectangle fits.
    Slot whole;
    EXPECT_TRUE(packer.Place(254, 254, whole));
}

TEST(ShelfPackerTest, FreedSpaceIsPlacedAgain) {
    ShelfPacker packer(128, 64);
    Slot a, b, c;
    ASSERT_TRUE(packer.Place(20, 10, a));
    ASSERT_TRUE(packer.Place(20, 10, b));
    ASSERT_TRUE(packer.Place(20, 10, c));
    EXPECT_EQ(a.y, b.y) << "of one height, on one shelf";
    packer.Free(b);
    Slot again;
    ASSERT_TRUE(packer.Place(18, 9, again));
    EXPECT_EQ(again.x, b.x);
    EXPECT_EQ(again.y, b.y);
    // Two neighbours freed make room for one as wide as both with the gutter between them.
    packer.Free(again);
    packer.Free(c);
    Slot wide;
    ASSERT_TRUE(packer.Place(42, 10, wide));
    EXPECT_EQ(wide.x, b.x);
    EXPECT_EQ(wide.y, b.y);
}

TEST(ShelfPackerTest, AFullPageHasNoRoom) {
    const struct {
        const char* name;
        int width, height;
        bool placed;
    } cases[] = {
        {"the whole page less its gutter", 62, 62, true},
        {"a texel wider than that", 63, 1, false},
        {"a texel taller than that", 1, 63, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShelfPacker packer(64, 64);
        Slot s;
        EXPECT_EQ(packer.Place(c.width, c.height, s), c.placed);
        EXPECT_EQ(packer.Fits(c.width, c.height), c.placed);
        if (c.placed) {
            EXPECT_EQ(s.x, 1);
            EXPECT_EQ(s.y, 1);
            Slot more;
            EXPECT_FALSE(packer.Place(1, 1, more)) << "nothing more fits";
        }
    }
    // Filled with shelves of small slots, the page refuses one more and takes it once a slot is freed.
    ShelfPacker packer(64, 64);
    std::vector<Slot> slots;
    for (Slot s; packer.Place(6, 6, s);) slots.push_back(s);
    EXPECT_EQ(slots.size(), 64u);  // 8 x 8 of 8 texels with their gutters
    Slot more;
    EXPECT_FALSE(packer.Place(6, 6, more));
    packer.Free(slots[27]);
    EXPECT_TRUE(packer.Place(6, 6, more));
}

TEST(ShelfPackerTest, ATallerRectangleTakesTheFreeHeightOfAnEmptiedShelf) {
    ShelfPacker packer(64, 64);
    Slot low, middle, high;
    ASSERT_TRUE(packer.Place(60, 10, low));
    ASSERT_TRUE(packer.Place(60, 30, middle));
    ASSERT_TRUE(packer.Place(60, 14, high));
    Slot tall;
    EXPECT_FALSE(packer.Place(60, 40, tall));
    packer.Free(low);
    packer.Free(middle);
    ASSERT_TRUE(packer.Place(60, 40, tall));
    EXPECT_EQ(tall.y, 1);
    EXPECT_FALSE(ReservedOverlap(tall, high));
}

TEST(ShelfPackerTest, FreeingWhatWasNotPlacedIsAProgrammingError) {
    ShelfPacker packer(64, 64);
    Slot placed;
    ASSERT_TRUE(packer.Place(10, 10, placed));
    Slot freed;
    ASSERT_TRUE(packer.Place(10, 10, freed));
    packer.Free(freed);
    const struct {
        const char* name;
        Slot slot;
    } cases[] = {
        {"freed twice", freed},
        {"never placed, on a free shelf", Slot{1, 30, 10, 10}},
        {"overlapping a placed slot", Slot{placed.x + 2, placed.y, 10, 10}},
        {"inside a placed slot", Slot{placed.x, placed.y, 5, 5}},
        {"off the page", Slot{60, 1, 10, 10}},
        {"of no size", Slot{freed.x, freed.y, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(packer.Free(c.slot), std::logic_error);
    }
    EXPECT_EQ(packer.SlotCount(), 1u);
    Slot s;
    EXPECT_THROW(packer.Place(0, 4, s), std::invalid_argument);
    EXPECT_THROW(ShelfPacker(0, 64), std::invalid_argument);
}

}  // namespace
}  // namespace quillfen::test
