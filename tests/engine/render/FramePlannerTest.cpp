// What of a window's frame is drawn, decided without a display: the pieces left out, the batches, the
// rectangles of damage drawn again for the buffer's age, and the backdrop, made only on a target drawn in
// software. The window tests check that drawing what is decided here gives the pixels of whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/FramePlanner.h"

namespace quillfen::test {
namespace {

using engine::FramePlanner;
using engine::FrameVertex;
using Box = FramePlanner::Box;
using Rgba = FramePlanner::Rgba;

// Only the addresses of these two count: they serve as two distinct texture ids, and the values
// are never read.
const int kAtlasTexels = 0;
const int kOtherTexels = 0;
const FramePlanner::TextureId kAtlas = &kAtlasTexels;
const FramePlanner::TextureId kOther = &kOtherTexels;
constexpr Rgba kClear{10, 20, 30, 255};
constexpr std::uint8_t kOpaque = 255;

// One rectangle to lay, in the window's pixels. The tests fill it by position, so the field order
// matters: in {{x, 300, x + 20, 320}, 200} the 200 is the alpha, which makes the quad translucent.
struct Quad {
    Box box;
    std::uint8_t alpha = kOpaque;
    FramePlanner::TextureId texture = nullptr;
    bool texelsOpaque = false;
    std::uint8_t red = 200;
};

void Lay(FramePlanner& planner, const Quad& q) {
    const auto x0 = static_cast<float>(q.box.x0), y0 = static_cast<float>(q.box.y0);
    const auto x1 = static_cast<float>(q.box.x1), y1 = static_cast<float>(q.box.y1);
    const FrameVertex fan[4] = {{x0, y0, q.red, 100, 50, q.alpha, 0, 0},
                                {x0, y1, q.red, 100, 50, q.alpha, 0, 1},
                                {x1, y1, q.red, 100, 50, q.alpha, 1, 1},
                                {x1, y0, q.red, 100, 50, q.alpha, 1, 0}};
    planner.AddFan(q.texture, {}, q.texelsOpaque, fan, 4);
}

// A frame decided, with what each of its regions starts from and the backdrop's extent when one is made.
struct Decided : FramePlanner::Decision {
    // Both lists have one entry for each of the decision's regions, in the same order. `held`
    // takes what RegionStart writes through its second argument, such as 12 when a region starts
    // from a backdrop of 12 pieces.
    std::vector<FramePlanner::Start> starts;
    std::vector<std::size_t> held;
    Box backdrop;
};

// Lays the quads out, decides, and keeps the frame as drawn (what the renderer does around its drawing).
Decided Frame(FramePlanner& planner, const std::vector<Quad>& quads, int bufferAge = 1, Rgba clear = kClear) {
    for (const Quad& q : quads) Lay(planner, q);
    Decided d{planner.Decide(clear, bufferAge), {}, {}, {}};
    if (d.way == FramePlanner::Way::WholeKeepingBackdrop) {
        d.backdrop = planner.BackdropExtent(d.backdropPieces);
        planner.BackdropKept(d.backdropPieces, d.backdrop);
    }
    for (const Box& region : d.regions) {
        std::size_t held = 0;
        d.starts.push_back(planner.RegionStart(region, held));
        d.held.push_back(held);
    }
    // Makes this frame the one the next is compared with and ends its list of pieces, so the
    // regions are asked about before it.
    planner.Keep();
    return d;
}

std::vector<bool> Drawn(const FramePlanner& planner) {
    std::vector<bool> out;
    for (std::size_t i = 0; i < planner.PieceCount(); ++i) out.push_back(planner.PieceAt(static_cast<int>(i)).drawn);
    return out;
}

// Buffer age 0 asks for a whole frame. Of the six pieces three are left out: 0 lies under the
// opaque panel, 1 has alpha 0, and 2 starts at x = 300 in a window 200 wide. The panel's 100 x 100
// = 10000 pixels replace what is under them; the last piece is opaque too, but its 6 x 6 = 36
// pixels are too few for that.
TEST(FramePlanner, LeavesOutWhatCannotShowAndReplacesPixelsOnlyUnderLargeOpaquePieces) {
    FramePlanner planner;
    planner.SetTargetSize(200, 100);
    Lay(planner, {{10, 10, 40, 40}});                            // beneath the panel
    Lay(planner, {{120, 10, 150, 40}, 0});                       // wholly transparent
    Lay(planner, {{300, 10, 340, 40}});                          // outside the window
    Lay(planner, {{0, 0, 100, 100}, kOpaque, kAtlas, true});     // an opaque sprite: a panel over the left half
    Lay(planner, {{150, 50, 190, 90}, kOpaque, kAtlas, false});  // a sprite with translucent texels
    Lay(planner, {{110, 10, 116, 16}});                          // opaque but small
    const FramePlanner::Decision d = planner.Decide(kClear, 0);
    EXPECT_EQ(d.way, FramePlanner::Way::Whole);
    EXPECT_FALSE(d.covered);
    EXPECT_EQ(d.leftOut, 3);
    EXPECT_EQ(Drawn(planner), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(planner.BlendOf(planner.PieceAt(3)), FramePlanner::Blend::Replace);
    EXPECT_EQ(planner.BlendOf(planner.PieceAt(4)), FramePlanner::Blend::Blended);
    EXPECT_EQ(planner.BlendOf(planner.PieceAt(5)), FramePlanner::Blend::Blended) << "under kUnblendedArea";
    planner.Keep();

    // A later opaque rectangle over the whole window hides the clear too.
    Lay(planner, {{20, 20, 60, 60}});
    // Overhangs the 200 x 100 window by 5 pixels on each side. Keep has emptied the list, so this
    // is piece 1 of a new one.
    Lay(planner, {{-5, -5, 205, 105}});
    const FramePlanner::Decision covered = planner.Decide(kClear, 0);
    EXPECT_TRUE(covered.covered);
    EXPECT_EQ(Drawn(planner), (std::vector<bool>{false, true}));

    // Switched off, every piece is drawn, blended, each in its order.
    planner.DropFrame();
    planner.SetDrawOnlyWhatShows(false);
    Lay(planner, {{10, 10, 40, 40}});
    Lay(planner, {{0, 0, 100, 100}, kOpaque, kAtlas, true});
    EXPECT_EQ(planner.Decide(kClear, 1).leftOut, 0);
    EXPECT_EQ(planner.Gather(nullptr).size(), 2u);
    EXPECT_EQ(planner.BlendOf(planner.PieceAt(1)), FramePlanner::Blend::Blended);
}

TEST(FramePlanner, APieceJoinsTheLatestBatchOfItsKindOnlyWhenNothingBetweenOverlapsIt) {
    struct Case {
        const char* name;
        Box third;  // a piece of the first one's texture, after one of another texture at (100, 0)-(140, 40)
        std::size_t batches;
    };
    // The second piece ends at x = 140. A third one starting at 141 does not touch it, yet the
    // margin makes it count as overlapping, so it gets a batch of its own.
    const std::vector<Case> cases = {
        {"clear of the one between", {10, 60, 40, 90}, 2},
        {"overlapping the one between", {120, 20, 160, 50}, 3},
        {"a pixel of margin from it", {141, 0, 160, 40}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePlanner planner;
        planner.SetTargetSize(200, 100);
        // With alpha 128 no piece hides another and each is blended, so the order of overlapping
        // pieces shows in the pixels. That is why the third may join the first, ahead of the
        // second, only when it is clear of the second.
        Lay(planner, {{10, 10, 40, 40}, 128, kAtlas});
        Lay(planner, {{100, 0, 140, 40}, 128, kOther});
        Lay(planner, {c.third, 128, kAtlas});
        planner.Decide(kClear, 0);
        const auto batches = planner.Gather(nullptr);
        ASSERT_EQ(batches.size(), c.batches);
        if (c.batches == 2) {
            EXPECT_EQ(batches[0].pieces, (std::vector<int>{0, 2}));
        }
    }

    // Within a region, only the pieces meeting it, each clipped to it.
    FramePlanner planner;
    planner.SetTargetSize(200, 100);
    Lay(planner, {{10, 10, 40, 40}, 128});
    Lay(planner, {{150, 50, 190, 90}, 128});
    planner.Decide(kClear, 0);
    // Piece 0 spans 10 to 40 and crosses the region's edge at 32, so it is gathered and the clip
    // holds it to the region. Piece 1 starts at x = 150 and does not meet it.
    const Box region{0, 0, 32, 32};
    const auto batches = planner.Gather(&region);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].pieces, std::vector<int>{0});
    EXPECT_EQ(batches[0].clip, (FramePlanner::Clip{true, 0, 0, 32, 32}));
}

// The expected edges are multiples of 16, with box edges moved outward: 5 goes to 0, 20 to 32,
// 1820 to 1824. The two near boxes widen to 0-32 and 96-128 across, and one rectangle of 128 x 32
// = 4096 pixels replaces two of 1024. Joining the far ones would take in almost the whole window.
TEST(FramePlanner, RectanglesMergeWhileTheirBoundingBoxAddsFewPixels) {
    FramePlanner planner;
    planner.SetTargetSize(1920, 1080);
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<Box> rects;
    };
    const std::vector<Case> cases = {
        {"one box, on the tiles", {{5, 5, 20, 20}}, {{0, 0, 32, 32}}},
        {"two near ones", {{5, 5, 20, 20}, {100, 5, 120, 20}}, {{0, 0, 128, 32}}},
        {"two far apart", {{5, 5, 20, 20}, {1800, 1000, 1820, 1020}}, {{0, 0, 32, 32}, {1792, 992, 1824, 1024}}},
        {"off the window", {{-50, -50, -10, -10}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long marked = 0;
        EXPECT_EQ(planner.Rectangles(c.boxes, &marked), c.rects);
    }
    // Scattered damage ends in at most kMaxRects rectangles, covering every box.
    std::vector<Box> scattered;
    // Forty boxes of 6 x 6 pixels, 8 across and 5 down, spread over the whole 1920 x 1080 window.
    for (int i = 0; i < 40; ++i)
        scattered.push_back({(i % 8) * 240 + 3, (i / 8) * 216 + 3, (i % 8) * 240 + 9, (i / 8) * 216 + 9});
    const std::vector<Box> rects = planner.Rectangles(scattered, nullptr);
    EXPECT_LE(rects.size(), static_cast<std::size_t>(FramePlanner::kMaxRects));
    for (const Box& b : scattered) {
        EXPECT_TRUE(
            std::any_of(rects.begin(), rects.end(),
                        [&](const Box& r) { return r.x0 <= b.x0 && r.y0 <= b.y0 && b.x1 <= r.x1 && b.y1 <= r.y1; }))
            << b.x0 << "," << b.y0;
    }
}

// Each Frame call is compared with the one before it, so the steps form a chain and their order
// matters.
TEST(FramePlanner, TheDamageOfTheFramesTheBufferMissedIsDrawnAgainElseTheWholeFrame) {
    FramePlanner planner;
    planner.SetTargetSize(640, 480);
    const Quad panel{{0, 0, 300, 200}, 200};
    const auto role = [](int x) { return Quad{{x, 300, x + 20, 320}, 200}; };
    EXPECT_EQ(Frame(planner, {panel, role(100)}).way, FramePlanner::Way::Whole) << "nothing kept to compare";

    FramePlanner::Decision d = Frame(planner, {panel, role(100)});
    EXPECT_EQ(d.way, FramePlanner::Way::Regions);
    EXPECT_TRUE(d.regions.empty()) << "nothing changed";
    EXPECT_EQ(d.changedPixels, 0);

    d = Frame(planner, {panel, role(104)});
    ASSERT_EQ(d.way, FramePlanner::Way::Regions);
    // Across, the role goes from 100-120 to 104-124, together 100-124, which widens to 96-128.
    // Down, it ends at 320, already a multiple of 16, yet the rectangle goes on to 336: the damage
    // reaches past the piece's own edge.
    EXPECT_EQ(d.regions, (std::vector<Box>{{96, 288, 128, 336}})) << "the old and the new place, on the tiles";

    // Two frames old: both frames' damage.
    d = Frame(planner, {panel, role(200)}, 2);
    ASSERT_EQ(d.way, FramePlanner::Way::Regions);
    // The buffer lacks the step before, at 100-124, as well as this one, from 104-124 to 200-220.
    // The rectangles are near enough to merge into 96-224.
    EXPECT_EQ(d.regions, (std::vector<Box>{{96, 288, 224, 336}}));

    struct Case {
        const char* name;
        int bufferAge;
        Rgba clear;
        std::vector<Quad> quads;
    };
    // Each case gives one reason for a whole frame. The last keeps the clear colour of the case
    // before it, so the colour is not what changed there; the piece over the whole window is.
    const std::vector<Case> whole = {
        {"an unknown age", 0, kClear, {panel, role(210)}},
        {"older than the frames followed", FramePlanner::kMaxAge + 1, kClear, {panel, role(220)}},
        {"another clear colour", 1, {1, 2, 3, 255}, {panel, role(230)}},
        {"most of the window changed", 1, {1, 2, 3, 255}, {{{0, 0, 640, 480}, 100}, role(240)}},
    };
    for (const Case& c : whole) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Frame(planner, c.quads, c.bufferAge, c.clear).way, FramePlanner::Way::Whole);
    }
    // Goes back to the usual clear colour and keeps that frame, so that only the size differs in
    // the next one.
    Frame(planner, {panel, role(100)});
    planner.SetTargetSize(641, 480);
    EXPECT_EQ(Frame(planner, {panel, role(100)}).way, FramePlanner::Way::Whole) << "a new size";
    planner.Forget();
    EXPECT_EQ(Frame(planner, {panel, role(100)}).way, FramePlanner::Way::Whole) << "forgotten";
}

// A board of opaque textured cells under a moving role: in software, once the cells have stood still long
// enough, a frame keeps them as a backdrop and the rectangles after it start from it; a cell changing
// drops it. Drawn on a graphics processor, no backdrop is ever made.
TEST(FramePlanner, TheBackdropIsMadeOnlyInSoftwareOnceTheLeadingPiecesSettle) {
    // Lays 4 x 3 cells of 80 pixels, which fill the 320 x 240 window, then the translucent role as
    // the thirteenth piece. Only the cell in column 1, row 1 takes `cellRed`.
    const auto board = [](int roleX, std::uint8_t cellRed) {
        std::vector<Quad> quads;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                quads.push_back({{x * 80, y * 80, x * 80 + 80, y * 80 + 80},
                                 kOpaque,
                                 kAtlas,
                                 true,
                                 static_cast<std::uint8_t>(x == 1 && y == 1 ? cellRed : 200)});
            }
        }
        quads.push_back({{roleX, 100, roleX + 20, 120}, 200});
        return quads;
    };
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "in software" : "on a graphics processor");
        FramePlanner planner;
        planner.SetTargetSize(320, 240);
        planner.SetDrawnInSoftware(software);
        int x = 100;
        int madeAt = -1;
        Decided d;
        // The limit ends the loop when no backdrop comes. Otherwise it stops at the frame that
        // makes one, with `d` and `x` as that frame had them.
        for (int frame = 0; frame < 2 * FramePlanner::kBackdropSettleFrames && madeAt < 0; ++frame) {
            // The role is at another place in every frame, also when the offset wraps from 29 to
            // 0, so it never settles while the cells do.
            x = 100 + frame % 30;
            d = Frame(planner, board(x, 200));
            if (d.way == FramePlanner::Way::WholeKeepingBackdrop) madeAt = frame;
        }
        if (!software) {
            EXPECT_EQ(madeAt, -1);
            continue;
        }
        ASSERT_GT(madeAt, 0);
        EXPECT_EQ(d.backdropPieces, 12u) << "the cells, not the role";
        EXPECT_EQ(d.backdrop, (Box{0, 0, 320, 240}));

        d = Frame(planner, board(x + 3, 200));
        ASSERT_EQ(d.way, FramePlanner::Way::Regions);
        EXPECT_EQ(d.starts, std::vector<FramePlanner::Start>(d.regions.size(), FramePlanner::Start::Backdrop));
        EXPECT_EQ(d.held, std::vector<std::size_t>(d.regions.size(), 12u));
        // Without a region the two comparisons above would hold for empty lists and prove nothing.
        ASSERT_FALSE(d.regions.empty());

        // The red of one cell goes from 200 to 90. The backdrop then holds an old picture of it,
        // so it is dropped in this same frame and the regions start from the clear.
        d = Frame(planner, board(x + 6, 90));
        ASSERT_EQ(d.way, FramePlanner::Way::Regions);
        EXPECT_EQ(planner.BackdropPieces(), 0u) << "a cell of it changed";
        EXPECT_EQ(d.starts, std::vector<FramePlanner::Start>(d.regions.size(), FramePlanner::Start::Clear));
        ASSERT_FALSE(d.regions.empty());
    }
}

TEST(FramePlanner, AFailedReadBackOrTheBackdropSwitchedOffMakesNoBackdropAgain) {
    const std::vector<Quad> cells = {{{0, 0, 160, 120}, kOpaque, kAtlas, true},
                                     {{160, 0, 320, 120}, kOpaque, kAtlas, true},
                                     {{0, 120, 160, 240}, kOpaque, kAtlas, true},
                                     {{160, 120, 320, 240}, kOpaque, kAtlas, true}};
    for (const bool failed : {true, false}) {
        SCOPED_TRACE(failed ? "read-back failed" : "switched off");
        FramePlanner planner;
        planner.SetTargetSize(320, 240);
        planner.SetDrawnInSoftware(true);
        if (failed) {
            planner.BackdropFailed();
        } else {
            planner.SetKeepBackdrop(false);
        }
        // Runs longer than the 2 * kBackdropSettleFrames frames within which the board in the test
        // above must get its backdrop, so its absence here is not a matter of waiting.
        for (int frame = 0; frame < 3 * FramePlanner::kBackdropSettleFrames; ++frame) {
            std::vector<Quad> quads = cells;
            quads.push_back({{100 + frame % 30, 100, 120 + frame % 30, 120}, 200});
            EXPECT_NE(Frame(planner, quads).way, FramePlanner::Way::WholeKeepingBackdrop) << frame;
        }
    }
}

}  // namespace
}  // namespace quillfen::test
