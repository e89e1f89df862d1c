/*
 * Checks how pointer events find their target and which handlers they reach. The fixture builds
 * canvases and images in a small scene; a test then asks for the sorted hits at a point, or drives
 * a pointer and compares a log. Recorders on different nodes append to that one log, so it shows
 * the order of events between nodes too. Input and the event system are reached through static
 * calls, so a setting changed there outlasts the test unless it is put back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::engine {
namespace {

using test::PointerDriver;
using test::PointerRecorder;
using Log = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    // Gives the names of the nodes hit at a screen point, front-most first. The order is that of
    // RaycastAll; nothing is sorted here.
    std::vector<std::string> HitNames(Vector2 at) {
        // Updating on each call lets a test change a node or a sorting order and ask again
        // straight away.
        ui.Update();
        PointerEventData data;
        data.position = at;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.GetNode()->Name());
        return names;
    }
    PointerRecorder* Record(Image* image) { return image->GetNode().AddComponent<PointerRecorder>(log); }

    test::UiTestScene ui;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    PointerDriver pointer;
};

// The higher sorting order wins, then the later canvas, then the later sibling within a canvas.
// OnHigh leads although its canvas was created first, which by hierarchy alone would put it last.
TEST_F(EventSystemTest, RaycastOrdersCanvasesBySortingOrderThenHierarchy) {
    Node* high = ui.AddCanvas("High", 10);
    Node* low = ui.AddCanvas("Low", 5);
    Node* lowToo = ui.AddCanvas("LowToo", 5);  // same order, later in the hierarchy: on top of Low
    ui.AddImage(high, "OnHigh", {400, 300});
    ui.AddImage(low, "OnLow", {400, 300});
    ui.AddImage(low, "OnLowLater", {400, 300});  // later sibling draws over its elder
    ui.AddImage(lowToo, "OnLowToo", {400, 300});
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"OnHigh", "OnLowToo", "OnLowLater", "OnLow"}));

    high->GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(HitNames({400, 300}).back(), "OnHigh");
}

TEST_F(EventSystemTest, NestedCanvasKeepsItsOwnOrderAndPlainChildrenDrawWithTheirCanvas) {
    Node* screen = ui.AddCanvas("Screen", 2000);
    Node* other = ui.AddCanvas("Other", 2010);
    ui.AddImage(screen, "Back", {400, 300});
    Node* popup = ui.AddNestedCanvas(screen, "Popup", 2020);
    ui.AddImage(popup, "PopupImage", {400, 300});
    ui.AddImage(other, "OtherImage", {400, 300});
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"PopupImage", "OtherImage", "Back"}));

    // Without an order of its own the popup counts as part of Screen at 2000, so Other at 2010
    // passes it. It stays ahead of Back as the later sibling.
    popup->GetComponent<Canvas>()->SetOverrideSorting(false);  // now it draws inside the screen
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"OtherImage", "PopupImage", "Back"}));
}

// Moving a screen must shift its nested canvases by the same amount: the popup is 3 above the
// screen (2003 against 2000) and so lands on 2040 + 3 = 2043. Other at 2020 starts in front of
// both and ends up behind both.
TEST_F(EventSystemTest, RebasedScreenKeepsItsPopupAboveIt) {
    Node* screen = ui.AddCanvas("Screen", 2000);
    Node* popup = ui.AddNestedCanvas(screen, "Popup", 2003);
    Node* other = ui.AddCanvas("Other", 2020);
    ui.AddImage(screen, "Back", {400, 300});
    ui.AddImage(popup, "PopupImage", {400, 300});
    ui.AddImage(other, "OtherImage", {400, 300});
    std::vector<ComponentRef<Canvas>> canvases;
    for (Canvas* c : Canvas::CanvasesInSubtree(*screen)) canvases.emplace_back(c);
    ASSERT_EQ(canvases.size(), 2u);
    Canvas::RebaseSortingOrders(*screen->GetComponent<Canvas>(), canvases, 2040);
    EXPECT_EQ(popup->GetComponent<Canvas>()->SortingOrder(), 2043);
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"PopupImage", "Back", "OtherImage"}));
}

// Viewport is no raycast target, yet it still clips, and its child Row can still be hit. Being a
// target and being a clip are independent of each other.
TEST_F(EventSystemTest, RaycastSkipsNonTargetsGroupsThatLetThroughAndClippedParts) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    ui.AddImage(canvas, "Bottom", {400, 300}, {400, 400});
    ui.AddImage(canvas, "Decoration", {400, 300})->SetRaycastTarget(false);
    Image* faded = ui.AddImage(canvas, "Faded", {400, 300});
    faded->GetNode().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* view = ui.AddImage(canvas, "Viewport", {400, 300}, {100, 100});
    view->SetRaycastTarget(false);
    view->GetNode().AddComponent<RectMask2D>();
    // Row spans x 325 to 475 and the viewport 350 to 450, so x = 460 lies inside Row but outside
    // the clip. Bottom, spanning 200 to 600, is still hit there.
    ui.AddImage(&view->GetNode(), "Row", {400, 300}, {150, 150});  // reaches past the viewport
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"Row", "Bottom"}));
    EXPECT_EQ(HitNames({460, 300}), (std::vector<std::string>{"Bottom"})) << "outside the viewport's clip";
}

// Stands in for a raycaster over 3D colliders: every node it knows is hit at its distance.
class WorldRaycaster : public BaseRaycaster {
public:
    std::vector<std::pair<Node*, float>> targets;
    // Appends and leaves what results already holds. The pointer's position is copied into the hit
    // but not tested, which is why the targets are hit at (10, 10) as well.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        for (auto [node, distance] : targets) {
            RaycastResult r;
            r.node = node->Handle();
            r.module = this;
            r.distance = distance;
            r.sortOrderPriority = SortOrderPriority();
            r.screenPosition = data.position;
            results.push_back(r);
        }
    }
};

// The far cell is listed ahead of the near one, so the expected order has to come from sorting by
// distance (5 before 20) and not from the order in which the hits were added.
TEST_F(EventSystemTest, OverlayUiSortsAboveWorldHitsAndWorldHitsByDistance) {
    Node* world = ui.GetScene().CreateRoot("World");
    auto* physics = world->AddComponent<WorldRaycaster>();
    Node* far = world->CreateChild("FarCell");
    Node* near = world->CreateChild("Role");
    physics->targets = {{far, 20.0f}, {near, 5.0f}};
    Node* canvas = ui.AddCanvas("Hud", -100);  // even a low order draws over the world
    ui.AddImage(canvas, "Bench", {400, 300});
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"Bench", "Role", "FarCell"}));
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"Role", "FarCell"}));
}

TEST_F(EventSystemTest, TapGivesDownUpClickToThePressedObject) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* button = ui.AddImage(canvas, "Button", {200, 200});
    Record(button);
    pointer.Click({200, 200});
    EXPECT_EQ(*log, (Log{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
}

// Up belongs to the object that took the press, wherever the pointer is let go. Entries are
// counted instead of comparing the whole log, so hover events do not matter here.
TEST_F(EventSystemTest, ReleaseElsewhereGivesUpToThePressedObjectAndNoClick) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* a = ui.AddImage(canvas, "A", {200, 200}, {50, 50});
    Image* b = ui.AddImage(canvas, "B", {205, 400}, {50, 50});
    // Neither takes drags: the move does not start one.
    a->GetNode().AddComponent<PointerRecorder>(log);
    auto* rb = b->GetNode().AddComponent<PointerRecorder>(log);
    (void)rb;
    log->clear();
    PointerDriver touch(0);
    touch.Press({200, 200});
    touch.Release({205, 400});
    EXPECT_EQ(std::count(log->begin(), log->end(), "A:Up"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "A:Click"), 0);
    EXPECT_EQ(std::count(log->begin(), log->end(), "B:Click"), 0);
}

// The cell spans x 200 to 400, so a drag from 250 to 350 ends on the object that was pressed and
// still counts as a click. That click arrives before EndDrag, so a click handler runs while the
// drag has not ended yet.
TEST_F(EventSystemTest, DragDeliversBeginDragMovesAndClickBeforeEndDrag) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* cell = ui.AddImage(canvas, "Cell", {300, 300}, {200, 200});
    PointerRecorder* rec = Record(cell);
    pointer.Drag({250, 300}, {350, 300}, 4);
    const Log expected{"Cell:Enter", "Cell:Down", "Cell:BeginDrag", "Cell:Drag",  "Cell:Drag",
                       "Cell:Drag",  "Cell:Drag", "Cell:Up",        "Cell:Click", "Cell:EndDrag"};
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(rec->last.pressPosition, (Vector2{250, 300}));
    EXPECT_EQ(rec->last.position, (Vector2{350, 300}));
    EXPECT_EQ(EventSystem::Current()->GetPointerData(Input::kMousePointerId)->PointerDrag(), nullptr)
        << "cleared after the release";
}

TEST_F(EventSystemTest, DragEventsCarryDeltaAndTheDraggedObjectAndFollowThePointerAnywhere) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* source = ui.AddImage(canvas, "Source", {100, 100}, {80, 80});
    Image* target = ui.AddImage(canvas, "Target", {500, 100}, {80, 80});
    target->SetRaycastTarget(true);
    PointerRecorder* rec = Record(source);
    pointer.Press({100, 100});
    pointer.Move({130, 100});
    EXPECT_EQ(rec->last.delta, (Vector2{30, 0}));
    EXPECT_EQ(rec->last.PointerDrag(), &source->GetNode());
    pointer.Move({500, 100});  // over the target: the drag still goes to the source
    EXPECT_EQ(rec->last.pointerCurrentRaycast.GetNode(), &target->GetNode());
    ASSERT_FALSE(rec->last.raycastResults.empty());
    // Leaves just the entries of the release to compare, without the press and the moves before
    // it.
    log->clear();
    pointer.Release({500, 100});
    EXPECT_EQ(*log, (Log{"Source:Up", "Source:EndDrag"})) << "no click when released over another object";
}

TEST_F(EventSystemTest, SmallMoveBelowTheThresholdIsStillATap) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Record(ui.AddImage(canvas, "Cell", {300, 300}));
    pointer.Drag({300, 300}, {305, 300}, 2);
    EXPECT_EQ(std::count(log->begin(), log->end(), "Cell:BeginDrag"), 0);
    EXPECT_EQ(std::count(log->begin(), log->end(), "Cell:Click"), 1);
}

// Covers the screen and passes clicks and drags on to whatever lies beneath it.
class PassThrough : public Component, public IPointerClickHandler, public IBeginDragHandler, public IDragHandler {
public:
    // below keeps the node that SendToNextBelow reports as having taken the event. Passing
    // GetNode() makes the search skip the hits on this node and its children.
    void OnPointerClick(PointerEventData& d) override {
        below = EventSystem::Current()->SendToNextBelow(d, PointerEventKind::Click, GetNode());
    }
    void OnBeginDrag(PointerEventData& d) override {
        below = EventSystem::Current()->SendToNextBelow(d, PointerEventKind::BeginDrag, GetNode());
    }
    // Takes the moves and passes nothing on, so the node beneath gets a BeginDrag without the Drag
    // events after it.
    void OnDrag(PointerEventData&) override {}
    Node* below = nullptr;
};

// From front to back the point (300, 300) meets CoverChild, Cover, CellIcon and Cell. CoverChild
// has no handler, so the click rises to Cover, which sends it below; there it rises again, from
// CellIcon to Cell.
TEST_F(EventSystemTest, AnEventCanBeResentToTheNextHitBelow) {
    Node* bottom = ui.AddCanvas("Board", 0);
    Node* top = ui.AddCanvas("Overlay", 100);
    Image* cell = ui.AddImage(bottom, "Cell", {300, 300});
    Node* cellChild = ui.AddImage(&cell->GetNode(), "CellIcon", {300, 300}, {20, 20})->NodePtr();
    Record(cell);
    Image* cover = ui.AddImage(top, "Cover", {400, 300}, {800, 600});
    ui.AddImage(&cover->GetNode(), "CoverChild", {300, 300});  // the cover's own parts are passed over too
    auto* pass = cover->GetNode().AddComponent<PassThrough>();

    pointer.Click({300, 300});
    EXPECT_EQ(pass->below, &cell->GetNode()) << "the icon has no handler, its parent takes the click";
    EXPECT_EQ(std::count(log->begin(), log->end(), "Cell:Click"), 1);
    (void)cellChild;

    log->clear();
    pointer.Drag({300, 300}, {340, 300}, 2);
    // The click above already left the same node in below, so this check alone does not prove that
    // BeginDrag was re-sent; the log count after it does.
    EXPECT_EQ(pass->below, &cell->GetNode());
    EXPECT_EQ(std::count(log->begin(), log->end(), "Cell:BeginDrag"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "Cell:Drag"), 0) << "only what was re-sent arrives";
}

// Enter goes from the hit node up to its ancestors. Going from A to B stays inside Panel, so the
// panel gets neither Exit nor Enter until the pointer leaves its range of 150 to 450.
TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheHierarchy) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* panel = ui.AddImage(canvas, "Panel", {300, 300}, {300, 300});
    Image* a = ui.AddImage(&panel->GetNode(), "A", {250, 300}, {50, 50});
    Image* b = ui.AddImage(&panel->GetNode(), "B", {350, 300}, {50, 50});
    Record(panel);
    Record(a);
    Record(b);
    pointer.Move({250, 300});
    pointer.Move({350, 300});
    pointer.Move({700, 500});
    EXPECT_EQ(*log, (Log{"A:Enter", "Panel:Enter", "A:Exit", "B:Enter", "B:Exit", "Panel:Exit"}));
}

TEST_F(EventSystemTest, WithMultiTouchOffASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Record(ui.AddImage(canvas, "Left", {100, 100}));
    Record(ui.AddImage(canvas, "Right", {600, 100}));
    PointerDriver first(0), second(1);
    first.Press({100, 100});
    second.Click({600, 100});
    first.Release({100, 100});
    EXPECT_EQ(std::count(log->begin(), log->end(), "Right:Down"), 0);
    EXPECT_EQ(std::count(log->begin(), log->end(), "Left:Click"), 1);
    EXPECT_FALSE(Input::GetMouseButton());
    // The setting is global and has to go back on for later tests. The checks above are EXPECTs,
    // which do not return; an ASSERT before this line could leave it off.
    Input::SetMultiTouchEnabled(true);
}

struct Thrower : Component, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// Two click handlers share one node. The exception must stay inside the dispatch: its text is
// logged as an error, and the recorder still gets the click.
TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    test::LogCapture logs;
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* button = ui.AddImage(canvas, "Button", {200, 200});
    button->GetNode().AddComponent<Thrower>();
    Record(button);
    pointer.Click({200, 200});
    EXPECT_EQ(std::count(log->begin(), log->end(), "Button:Click"), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

struct SelfDestroyer : Component, IPointerDownHandler {
    // Destroys the node, and this component with it, while the handler is still running, so no
    // member may be used after the call.
    void OnPointerDown(PointerEventData&) override { GetNode().DestroyImmediate(); }
};

// The press destroys its target, so the release in the same click has no living object to go to,
// and the second click meets an empty canvas.
TEST_F(EventSystemTest, AnObjectDestroyedByItsOwnHandlerIsForgotten) {
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* button = ui.AddImage(canvas, "Button", {200, 200});
    button->GetNode().AddComponent<SelfDestroyer>();
    pointer.Click({200, 200});
    pointer.Click({200, 200});
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

// No canvas is needed, as Input keeps this state whether or not something is hit. Each driver call
// counts as a frame, so Down holds after the press and is gone after the move.
TEST_F(EventSystemTest, PrimaryPointerStateIsKeptPerFrame) {
    pointer.Press({10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
    pointer.Move({30, 40});
    EXPECT_FALSE(Input::GetMouseButtonDown()) << "only in the frame of the press";
    EXPECT_TRUE(Input::GetMouseButton());
    pointer.Release({30, 40});
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

}  // namespace
}  // namespace quillfen::engine
