/*
 * Checks where layout groups, grids and size fitters put their children, and that a later pass
 * picks up what has changed since the last one. The fixture gives each test a 400 x 300 panel
 * under a root canvas; a test adds a group and children, runs a layout pass, then reads sizes and
 * positions. Setting a value does not move anything that a test may rely on: results are read
 * after UpdateCanvases or ForceRebuildLayoutImmediate. Two tests apply a list of changes to one
 * scene, where each entry starts from the state the entry before it left.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace quillfen::engine {
namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenSize::Set(1000, 1000);
        canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        panel = Rect(canvas, "Panel", {400, 300});
    }
    RectTransform* Rect(Node* parent, const char* name, Vector2 size) {
        RectTransform* rt = parent->CreateChild(name)->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    // Position of a child's lower-left corner relative to the panel's upper-left corner (y down).
    Vector2 FromTopLeft(const RectTransform* child) {
        // Index 1 is the upper-left corner of both rectangles. World y grows upwards, so y is
        // taken as panel minus child to make it grow down from the panel's top edge.
        const auto p = panel->GetWorldCorners()[1];
        const auto c = child->GetWorldCorners()[1];
        return {c.x - p.x, p.y - c.y};
    }
    Scene scene{"Ui", 0};
    Node* canvas = nullptr;
    RectTransform* panel = nullptr;
};

// Padding, spacing and the preferred widths take 20 + 20 + 150 = 190 of 400. The spare 210 goes to
// B, the one child with a flexible width: 50 + 210 = 260. With width expansion left on, A could
// claim a share too.
TEST_F(Layout, HorizontalGroupSharesSpareRoomByFlexibleSize) {
    auto* group = panel->GetNode().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Rect(&panel->GetNode(), "A", {0, 0});
    RectTransform* b = Rect(&panel->GetNode(), "B", {0, 0});
    a->GetNode().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* eb = b->GetNode().AddComponent<LayoutElement>();
    eb->SetPreferredWidth(50);
    eb->SetFlexibleWidth(1);
    Canvas::UpdateCanvases();

    EXPECT_FLOAT_EQ(a->Width(), 100.0f);
    EXPECT_FLOAT_EQ(b->Width(), 400.0f - 20 - 20 - 100);  // B takes all the spare room
    EXPECT_FLOAT_EQ(a->Height(), 290.0f);                 // control height, force-expanded
    EXPECT_NEAR(FromTopLeft(a).x, 10.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(b).x, 130.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(a).y, 5.0f, 1e-3f);
}

// The group moves its children but keeps their sizes. A starts at (300 - 110) / 2 = 95 and B at 95
// + 40 + 10 = 145. Across, each child is centred by itself: (400 - 100) / 2 = 150 for A, (400 -
// 200) / 2 = 100 for B.
TEST_F(Layout, VerticalGroupWithoutControlAlignsChildrenInTheirCells) {
    auto* group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(10);
    RectTransform* a = Rect(&panel->GetNode(), "A", {100, 40});
    RectTransform* hidden = Rect(&panel->GetNode(), "Hidden", {100, 40});
    RectTransform* b = Rect(&panel->GetNode(), "B", {200, 60});
    hidden->GetNode().SetActive(false);
    Canvas::UpdateCanvases();

    // Content is 40 + 10 + 60 = 110 high, centred in 300; the inactive child takes no room.
    EXPECT_NEAR(FromTopLeft(a).y, 95.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(b).y, 145.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(a).x, 150.0f, 1e-3f);
    EXPECT_NEAR(FromTopLeft(b).x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->Width(), 100.0f) << "sizes are left alone";
}

struct GridCase {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Corner corner;
    int index;
    Vector2 expected;  // from the panel's top left
};

class GridLayout : public Layout, public ::testing::WithParamInterface<GridCase> {};

// With cells of 100 x 50 and spacing of 10 x 5, one column further is 110 and one row further is
// 55. The expected places are multiples of these, and the cells' own size of 1 x 1 must give way
// to the grid's.
TEST_P(GridLayout, PlacesCellsByCornerAxisAndConstraint) {
    const GridCase c = GetParam();
    auto* grid = panel->GetNode().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(2);
    grid->SetStartAxis(c.axis);
    grid->SetStartCorner(c.corner);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Rect(&panel->GetNode(), "Cell", {1, 1}));
    Canvas::UpdateCanvases();
    const Vector2 p = FromTopLeft(cells[static_cast<std::size_t>(c.index)]);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(cells[0]->Width(), 100.0f);
}

using C = GridLayoutGroup::Constraint;
using A = GridLayoutGroup::Axis;
using K = GridLayoutGroup::Corner;
// Five cells in two columns make three rows. Cell 3 is in column 1, row 1, at (110, 55); cell 4
// opens row 2 at (0, 110). Flexible fits three columns, as 3 x 100 + 2 x 10 = 320 is within 400
// and a fourth would need 430. From the upper right, cell 0 takes column 1 of the two, at x 110,
// not the panel's right edge; from the lower left it takes the last row, at y 110.
INSTANTIATE_TEST_SUITE_P(
    Cells, GridLayout,
    ::testing::Values(GridCase{C::FixedColumnCount, A::Horizontal, K::UpperLeft, 3, {110, 55}},
                      GridCase{C::FixedColumnCount, A::Horizontal, K::UpperLeft, 4, {0, 110}},
                      GridCase{C::Flexible, A::Horizontal, K::UpperLeft, 4, {110, 55}},  // three fit a row
                      GridCase{C::FixedRowCount, A::Vertical, K::UpperLeft, 3, {110, 55}},
                      GridCase{C::FixedColumnCount, A::Horizontal, K::UpperRight, 0, {110, 0}},
                      GridCase{C::FixedColumnCount, A::Horizontal, K::LowerLeft, 0, {0, 110}}));

// A grid whose inputs stand sets nothing; after every kind of change of its cells, its own values or its
// rectangle, each cell stands, bit for bit, where a fresh grid with the same values puts a copy of it that
// starts from elsewhere (a grid that wrongly kept its last layout would leave the change in place).
TEST_F(Layout, AGridLaysOutAgainAfterEveryChangeItReadsAndMatchesAFreshOne) {
    auto* grid = panel->GetNode().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Rect(&panel->GetNode(), "Cell", {1, 1}));
    Canvas::UpdateCanvases();
    const auto state = [](const Node& holder) {
        std::vector<std::uint32_t> out;
        const auto put = [&](Vector2 v) {
            // Comparing bits catches differences that a float comparison lets pass, such as 0
            // against -0, or a tolerance would hide.
            out.push_back(std::bit_cast<std::uint32_t>(v.x));
            out.push_back(std::bit_cast<std::uint32_t>(v.y));
        };
        for (const auto& child : holder.Children()) {
            // The cells the grid lays out (one it passes by keeps what it had, in the copy what it was given).
            const RectTransform* r = RectTransform::Of(child.get());
            // A cell outside the layout must be skipped on both sides: the panel's keeps its old
            // values while the copy's keeps the made-up ones from fresh, so the two would never
            // match.
            if (!r || !LayoutUtility::TakesPartInLayout(*child)) continue;
            put(r->AnchorMin());
            put(r->AnchorMax());
            put(r->SizeDelta());
            put(r->AnchoredPosition());
            put({child->LocalPosition().x, child->LocalPosition().y});
        }
        return out;
    };
    // Clones the panel with its grid and current values, lays the copy out beside it and returns
    // the copy's state. The copy serves as the expected result, so no positions are written down
    // in this test.
    const auto fresh = [&] {
        const Node::Ptr copy = panel->GetNode().Clone();
        for (const auto& child : copy->Children()) {
            if (RectTransform* r = RectTransform::Of(child.get())) {
                // Values that no layout here would produce. If the copy's grid did not lay out,
                // they would remain and the comparison would fail.
                r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                r->SetSizeDelta({3, 7});
                r->SetAnchoredPosition({-11, 13});
            }
        }
        Node* twin = canvas->AddChild(copy);
        Canvas::UpdateCanvases();
        std::vector<std::uint32_t> out = state(*twin);
        // Removed at once, so that copies do not pile up on the canvas from one change to the
        // next.
        twin->DestroyImmediate();
        return out;
    };
    auto* ignored = cells[1]->GetNode().AddComponent<LayoutElement>();
    // The order is part of the test. The element on cell 1 must be ignoring the layout before it
    // is disabled, enabled and destroyed, or those steps would change nothing in the placing.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"a cell sized from outside", [&] { cells[0]->SetSizeDelta({20, 20}); }},
        {"a cell moved from outside", [&] { cells[2]->GetNode().SetLocalPosition({300, 300, 0}); }},
        {"a cell's anchored position", [&] { cells[3]->SetAnchoredPosition({-50, 60}); }},
        {"a cell's anchors", [&] { cells[4]->SetAnchors({0.5f, 0.5f}, {1, 1}); }},
        {"a cell's pivot", [&] { cells[0]->SetPivot({0, 1}); }},
        {"a cell hidden", [&] { cells[1]->GetNode().SetActive(false); }},
        {"a cell shown", [&] { cells[1]->GetNode().SetActive(true); }},
        {"a cell taken out of the layout", [&] { ignored->SetIgnoreLayout(true); }},
        {"a cell back in the layout", [&] { ignored->SetIgnoreLayout(false); }},
        {"a cell out again", [&] { ignored->SetIgnoreLayout(true); }},
        {"its layout element disabled", [&] { ignored->SetEnabled(false); }},
        {"its layout element enabled", [&] { ignored->SetEnabled(true); }},
        {"its layout element destroyed", [&] {
             // The pointer dangles once the queue is flushed, so no entry after this one may use
             // ignored.
             cells[1]->GetNode().DestroyComponent(ignored);
             DestroyQueue::Flush();
         }},
        {"a cell added", [&] { cells.push_back(Rect(&panel->GetNode(), "Cell", {1, 1})); }},
        {"a cell put first", [&] { cells.back()->GetNode().SetAsFirstSibling(); }},
        {"a cell destroyed", [&] {
             // Destroy waits for the queue, and the flush carries it out. The pointer is then
             // dropped from cells, since later entries must not reach a node that is gone.
             cells[2]->GetNode().Destroy();
             DestroyQueue::Flush();
             cells.erase(cells.begin() + 2);
         }},
        {"the cells' size", [&] { grid->SetCellSize({120, 40}); }},
        {"the spacing", [&] { grid->SetSpacing({4, 9}); }},
        {"the padding", [&] { grid->SetPadding({7, 3, 5, 2}); }},
        {"the alignment", [&] { grid->SetChildAlignment(TextAnchor::MiddleCenter); }},
        {"the start corner", [&] { grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight); }},
        {"the start axis", [&] { grid->SetStartAxis(GridLayoutGroup::Axis::Vertical); }},
        {"the constraint", [&] { grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount); }},
        {"the constraint's count", [&] { grid->SetConstraintCount(3); }},
        {"the grid's rectangle", [&] {
             // Under a fixed row count the number of rows would not depend on the panel's size.
             // The extra pass settles the switch to Flexible, so the one change left for the next
             // pass is the rectangle.
             grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
             Canvas::UpdateCanvases();
             panel->SetSizeDelta({250, 300});
         }},
        {"nothing again", [] {}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        Canvas::UpdateCanvases();
        EXPECT_EQ(state(panel->GetNode()), fresh());
    }
}

// The pass stops going through a node's children after the last one that holds a group: every group among
// passive siblings is still laid out, in whatever place it stands, and none that is inactive or being
// destroyed, after each change of the siblings' order, flags and number.
TEST_F(Layout, EveryGroupAmongPassiveSiblingsIsLaidOutWhateverItsPlace) {
    Node* row = &panel->GetNode();
    const auto passive = [&](const char* name) { Rect(row, name, {10, 10}); };
    // A group whose one cell it stretches to its own width (less the padding): the cell shows whether the
    // pass reached it.
    const auto group = [&](const char* name) {
        // The box is 80 wide with 5 of padding on either side, so a cell that was laid out is 70
        // wide. The cell is returned, not the box; the changes below reach the box through
        // Parent().
        RectTransform* box = Rect(row, name, {80, 40});
        auto* g = box->GetNode().AddComponent<VerticalLayoutGroup>();
        g->SetPadding({5, 5, 0, 0});
        g->SetChildControlWidth(true);
        g->SetChildForceExpandWidth(true);
        return Rect(&box->GetNode(), "Cell", {1, 1});
    };
    passive("P0");
    RectTransform* a = group("A");
    passive("P1");
    passive("P2");
    RectTransform* b = group("B");
    passive("P3");
    std::vector<RectTransform*> cells = {a, b};
    struct Change {
        const char* what;
        std::function<void()> apply;
        // Must have as many entries as cells holds after apply, in the order of cells and not of
        // the siblings, which the changes shuffle.
        std::vector<bool> laidOut;  // for each cell so far
    };
    const std::vector<Change> changes = {
        {"as built", [] {}, {true, true}},
        {"the last group first", [&] { b->GetNode().Parent()->SetAsFirstSibling(); }, {true, true}},
        {"the first group inactive", [&] { b->GetNode().Parent()->SetActive(false); }, {true, false}},
        {"a group added after the passive ones", [&] { cells.push_back(group("C")); }, {true, false, true}},
        {"a passive one after it", [&] { passive("P4"); }, {true, false, true}},
        {"the inactive group active again", [&] { b->GetNode().Parent()->SetActive(true); }, {true, true, true}},
        {"a group being destroyed before the others",
         [&] {
             // Destroy leaves the box among the children until the queue is flushed. Put first, it
             // is met ahead of the living groups: its own cell must stay at 1, and theirs must
             // still be reached.
             a->GetNode().Parent()->SetAsFirstSibling();
             a->GetNode().Parent()->Destroy();
         },
         {false, true, true}},
        {"and gone", [&] { DestroyQueue::Flush(); cells.erase(cells.begin()); }, {true, true}},
    };
    for (const Change& change : changes) {
        change.apply();
        // Wipes the 70 left by the round before; without it a cell that the pass missed would
        // still look laid out.
        for (RectTransform* cell : cells) cell->SetSizeDelta({1, 1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas);
        // An ASSERT, because the loop below indexes laidOut by the size of cells.
        ASSERT_EQ(change.laidOut.size(), cells.size()) << change.what;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Width(), change.laidOut[i] ? 70.0f : 1.0f)
                << change.what << ": cell of " << cells[i]->GetNode().Parent()->Name();
        }
    }
}

// Three rows of 30, two gaps of 4 and padding of 8 at either end come to 114, so the panel goes
// from 300 to 114 high. The gaps number one less than the rows.
TEST_F(Layout, ContentSizeFitterGrowsAListToItsChildren) {
    auto* group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 8, 8});
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = panel->GetNode().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        Rect(&panel->GetNode(), "Row", {0, 0})->GetNode().AddComponent<LayoutElement>()->SetPreferredHeight(30);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas);
    EXPECT_FLOAT_EQ(panel->Height(), 8 + 30 * 3 + 4 * 2 + 8);
    EXPECT_FLOAT_EQ(panel->Width(), 400.0f) << "the unfitted axis keeps its size";
}

// The label's height depends on its width, so the width has to be settled first. The words run to
// at least 900 on one line; at the group's 400 that takes three lines or more, where the label's
// own width of 10 would give far more. With no padding and a single child, the panel ends up as
// high as the label.
TEST_F(Layout, FittedTextWrapsAtTheWidthItsGroupGave) {
    FontRegistry::Register("Fonts/font_eu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto* group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* fitter = panel->GetNode().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* label = Rect(&panel->GetNode(), "Label", {10, 10});
    auto* text = label->GetNode().AddComponent<Text>();
    text->SetFont("Fonts/font_eu");
    text->SetFontSize(24);
    std::string words;
    while (TextMeasurer::Width("Fonts/font_eu", 24, words) < 900) words += "word ";
    text->SetText(words);
    Canvas::UpdateCanvases();

    EXPECT_FLOAT_EQ(label->Width(), 400.0f);
    const float lines = label->Height() / text->LineHeight();
    EXPECT_GE(lines, 3.0f);
    EXPECT_FLOAT_EQ(panel->Height(), label->Height());
    // The registry is shared by the whole process, so the font registered above is taken out again
    // for the tests that follow.
    FontRegistry::Clear();
}

}  // namespace
}  // namespace quillfen::engine
