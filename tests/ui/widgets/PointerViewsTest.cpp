// Views driven by the pointer: the model rotation view, the pass-through
// overlay and its filters, the stretched arrows and the drag arrow.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "support/LogCapture.h"
#include "support/PointerDriver.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/Arrow.h"
#include "ui/widgets/EventThroughView.h"
#include "ui/widgets/ImageBg.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/UIArrow.h"

namespace quillfen {
namespace {

using engine::PointerEventData;
using engine::Vector2;
using Log = std::vector<std::string>;

// Takes presses, releases and clicks only.
class TapRecorder : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    // The log belongs to the test and is only borrowed, so it has to outlive the component.
    explicit TapRecorder(Log& log) : log_(log) {}
    // Entries read "node:event", so one shared log shows both who was reached and in which order.
    void OnPointerDown(PointerEventData&) override { log_.push_back(GetNode().Name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { log_.push_back(GetNode().Name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { log_.push_back(GetNode().Name() + ":Click"); }

private:
    Log& log_;
};

// Takes drags only.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Having no press or click handler matters: a press that ends up here leaves no entry, so the
    // drag tests see drag events alone.
    explicit DragRecorder(Log& log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_.push_back(GetNode().Name() + ":BeginDrag"); }
    void OnDrag(PointerEventData&) override { log_.push_back(GetNode().Name() + ":Drag"); }
    void OnEndDrag(PointerEventData&) override { log_.push_back(GetNode().Name() + ":EndDrag"); }

private:
    Log& log_;
};

// One pixel to the right takes one degree off the yaw: 90 px bring it from 0 to -90, which reads
// as 270. Pitch and roll keep the values the model came with.
TEST(PointerViewsAlone, DraggingTurnsTheBoundModel) {
    engine::Node::Ptr holder = engine::Node::Create("View");
    auto* view = holder->AddComponent<ModelRotationView>();
    PointerEventData drag;
    drag.delta = {90, 0};
    view->OnDrag(drag);  // nothing bound: nothing happens
    engine::Node::Ptr model = engine::Node::Create("Model");
    model->SetLocalEulerAngles({10, 0, 20});
    view->BindModel(model.get());
    view->OnDrag(drag);
    EXPECT_NEAR(model->LocalEulerAngles().y, 270.0f, 1e-3f);  // right lowers the yaw
    EXPECT_NEAR(model->LocalEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(model->LocalEulerAngles().z, 20.0f, 1e-3f);
    drag.delta = {0, 300};  // vertical movement is ignored
    view->OnDrag(drag);
    EXPECT_NEAR(model->LocalEulerAngles().y, 270.0f, 1e-3f);
    drag.delta = {-90, 0};
    view->OnDrag(drag);
    // Adding 360 before taking the remainder lets 0, 360 and -360 all read as 0.
    EXPECT_NEAR(std::fmod(model->LocalEulerAngles().y + 360.0f, 360.0f), 0.0f, 1e-3f);
    // The view does not own the model. After the model is gone, a drag must do nothing and Model()
    // must give null instead of a dangling pointer.
    model.reset();  // the screen destroys the model before binding the next
    view->OnDrag(drag);
    EXPECT_EQ(view->Model(), nullptr);
}

// The width is the distance between the points, so (300, 400) gives 500, and the angle comes from
// x and y alone. Points that differ only in depth thus get a width of 70 at angle 0. The
// material's length works out at the width over 200: 500 / 200 = 2.5.
TEST(PointerViewsAlone, TheStretchedArrowJoinsItsPoints) {
    const struct {
        engine::Vector3 end;
        float width, angle, length;
    } cases[] = {
        {{300, 400, 0}, 500, 53.1301f, 2.5f},
        {{-100, 0, 0}, 100, 180, 0.5f},
        {{0, 0, 70}, 70, 0, 0.35f},  // only depth apart
    };
    for (const auto& c : cases) {
        engine::Node::Ptr node = engine::Node::Create("UIArrow");
        auto* rect = node->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({10, 24});
        node->AddComponent<engine::Image>();
        auto* arrow = node->AddComponent<UIArrow>();
        arrow->SetStart({0, 0, 0});
        // The checks follow with no frame between, so setting an end has to update the arrow at
        // once.
        arrow->SetEnd(c.end);
        EXPECT_NEAR(rect->Width(), c.width, 1e-3f) << c.end.x;
        EXPECT_FLOAT_EQ(rect->Height(), 24.0f);
        EXPECT_NEAR(node->EulerAngles().z, c.angle, 1e-3f) << c.end.x;
        ASSERT_NE(arrow->GetMaterial(), nullptr);
        EXPECT_NEAR(arrow->GetMaterial()->GetFloat("_Length"), c.length, 1e-5f);
        EXPECT_EQ(node->LocalPosition(), engine::Vector3(0, 0, 0));  // the end does not move it
    }
}

class PointerViews : public test::WidgetFixture {
protected:
    // An image centred on the screen point, as a child of the canvas (1920 x 1080, centre 960, 540).
    engine::Node* ImageAt(const std::string& name, Vector2 screen, Vector2 size = {200, 200}) {
        // Turns a screen point into an offset from the canvas centre: A at (500, 540) is placed at
        // (-460, 0).
        return Place("{\"name\": \"" + name + "\", \"components\": [" +
                     Rect(size.x, size.y, screen.x - 960, screen.y - 540) + ", {\"type\": \"Image\"}]}");
    }
};

// A full-screen overlay lies over two buttons and a list. The tests check what it hands on to
// them, either through a simulated pointer or by calling its handlers directly.
class PassThrough : public PointerViews {
protected:
    void SetUp() override {
        PointerViews::SetUp();
        a_ = ImageAt("A", {500, 540});
        a_->AddComponent<TapRecorder>(log_);
        b_ = ImageAt("B", {1400, 540});
        b_->AddComponent<TapRecorder>(log_);
        list_ = ImageAt("List", {960, 200}, {600, 200});
        list_->AddComponent<DragRecorder>(log_);
        // Lies in the middle of the list and has no handlers. A drag begun there hits this node
        // first, and the handler has to be found on its parent.
        engine::Node* item = list_->CreateChild("Item");
        item->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        item->AddComponent<engine::Image>();
        // Placed after the others so that it lies above them and receives the pointer first.
        overlay_ = ImageAt("Overlay", {960, 540}, {1920, 1080});
        view_ = overlay_->AddComponent<EventThroughView>();
        // Some tests call the view directly without running a frame, so the rects have to be laid
        // out by now.
        engine::Canvas::UpdateCanvases();
    }
    // For direct calls; the position is all that is filled in, and the view finds its target from
    // it.
    PointerEventData At(Vector2 screen) {
        PointerEventData data;
        data.position = screen;
        return data;
    }

    Log log_;
    engine::Node *a_ = nullptr, *b_ = nullptr, *list_ = nullptr, *overlay_ = nullptr;
    EventThroughView* view_ = nullptr;
};

TEST_F(PassThrough, ATapReachesTheButtonBeneath) {
    test::PointerDriver pointer_;
    test::LogCapture logs;
    pointer_.Click({500, 540});
    EXPECT_EQ(log_, (Log{"A:Down", "A:Up", "A:Click"}));
    for (const char* line : {"OnPointerDown", "OnPointerUp", "OnPointerClick"}) {
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Debug, line)) << line;
    }
    // A remembered press must not survive its click, or it could count for a later one.
    EXPECT_EQ(view_->PressTarget(), nullptr);  // the click cleared it
}

// The overlay covers both points, so only the view can tell that A lay beneath the press and B
// beneath the release. The release still goes to A, which got the press, and B hears nothing.
TEST_F(PassThrough, APressAndAReleaseElsewhereGiveNoClick) {
    test::PointerDriver pointer_;
    pointer_.Press({500, 540});
    pointer_.Release({1400, 540});
    EXPECT_EQ(log_, (Log{"A:Down", "A:Up"}));
    EXPECT_EQ(view_->PressTarget(), nullptr);
}

TEST_F(PassThrough, ADragGoesToTheHandlerUpTheChainWhereverThePointerGoes) {
    test::PointerDriver pointer_;
    pointer_.Press({960, 200});
    // This first move yields two entries, the start and a drag; the second move adds the other
    // drag.
    pointer_.Move({990, 200});
    pointer_.Move({1400, 540});  // over B now
    pointer_.Release({1400, 540});
    EXPECT_EQ(log_, (Log{"List:BeginDrag", "List:Drag", "List:Drag", "List:EndDrag"}));
    EXPECT_EQ(view_->DragTarget(), nullptr);
}

// A filter that returns true lets the event through, and false holds it back. A held back event
// also leaves its target remembered, so the same event can be sent again later. The handlers are
// called directly here, to give sequences that a real pointer would not produce.
TEST_F(PassThrough, TheFiltersHoldBackClicksAndDragEnds) {
    bool letClick = false;
    view_->PointerClick = [&](engine::Node* target, PointerEventData&) {
        EXPECT_EQ(target, a_);
        return letClick;
    };
    PointerEventData data = At({500, 540});
    view_->OnPointerDown(data);
    view_->OnPointerClick(data);
    EXPECT_EQ(log_, (Log{"A:Down"}));
    EXPECT_EQ(view_->PressTarget(), a_);  // a stopped click leaves the press
    letClick = true;
    view_->OnPointerClick(data);  // no new press: still sent
    EXPECT_EQ(log_, (Log{"A:Down", "A:Click"}));

    log_.clear();
    bool letEnd = false;
    // While this returns false the log still gains the start and the drag, so the filter decides
    // only about the end.
    view_->PointerDrag = [&](engine::Node*, PointerEventData&) { return letEnd; };
    PointerEventData drag = At({960, 200});
    view_->OnBeginDrag(drag);
    view_->OnEndDrag(drag);
    EXPECT_EQ(view_->DragTarget(), list_);
    view_->OnBeginDrag(drag);  // ignored while the old drag is remembered
    PointerEventData elsewhere = At({500, 540});
    // The pointer is over A, yet the drag goes to the list: the remembered target counts, not the
    // position.
    view_->OnDrag(elsewhere);
    // A click while a drag is remembered is not sent, and the press is forgotten.
    view_->OnPointerDown(elsewhere);
    view_->OnPointerClick(elsewhere);
    // The click filter allows clicks by now and the pointer is still over A, so the remembered
    // drag is the only thing that stops this click.
    EXPECT_EQ(view_->PressTarget(), nullptr);
    letEnd = true;
    view_->OnEndDrag(elsewhere);
    // The second start and the first end are absent, and A has a press but no click.
    EXPECT_EQ(log_, (Log{"List:BeginDrag", "List:Drag", "A:Down", "List:EndDrag"}));
    EXPECT_EQ(view_->DragTarget(), nullptr);
}

// The search for a target passes over other pass-through views. Otherwise two overlapping overlays
// could hand the same event to each other.
TEST_F(PassThrough, NothingBeneathButOtherOverlays) {
    // Put where neither a button nor the list lies, so that the other overlay is all there is to
    // find.
    engine::Node* second = ImageAt("Second", {960, 900}, {300, 100});
    second->AddComponent<EventThroughView>();
    PointerEventData data = At({960, 900});
    view_->OnPointerDown(data);
    view_->OnPointerUp(data);
    view_->OnPointerClick(data);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(view_->PressTarget(), nullptr);
    EXPECT_EQ(view_->FindTargetBelow(engine::PointerEventKind::Down, data), nullptr);
}

// The full path from pointer to model: 90 px in total turn it by the full 90 degrees, so the
// movement made before the drag was recognised is not lost.
TEST_F(PointerViews, TheModelViewTurnsTheModelUnderADrag) {
    engine::Node* area = ImageAt("ModelArea", {960, 540}, {600, 600});
    auto* view = area->AddComponent<ModelRotationView>();
    engine::Node* model = host_->CreateChild("Model");
    view->BindModel(model);
    test::PointerDriver pointer;
    pointer.Drag({900, 540}, {990, 540});
    EXPECT_NEAR(model->LocalEulerAngles().y, 270.0f, 1e-3f);
    pointer.Drag({990, 540}, {900, 540});
    EXPECT_NEAR(std::fmod(model->LocalEulerAngles().y + 360.0f, 360.0f), 0.0f, 1e-3f);
}

TEST_F(PointerViews, TheDragArrowFollowsThePointerFromTheImage) {
    // The pivot at the bottom middle keeps the arrow's foot in place while its height grows, and
    // with raycastTarget off the arrow does not catch the pointer it follows.
    engine::Node* arrowNode = Place(R"({"name": "Arrow", "transform": {"scale": [1, 2, 1]}, "components": [
      {"type": "RectTransform", "properties": {"pivot": [0.5, 0], "sizeDelta": [30, 10]}},
      {"type": "Image", "properties": {"raycastTarget": false}}, {"type": "Arrow"}]})");
    EXPECT_FALSE(arrowNode->ActiveSelf());  // hidden until a drag starts
    // The arrow can be reached as the instance although it is hidden.
    ASSERT_EQ(Arrow::Instance(), arrowNode->GetComponent<Arrow>());
    engine::Node* image = ImageAt("Source", {100, 100}, {80, 80});
    // The test never calls the arrow itself; dragging this image is what shows, stretches and
    // hides it.
    image->AddComponent<ImageBg>();
    auto* rect = engine::RectTransform::Of(arrowNode);
    // The height is the distance divided by the arrow's y scale of 2. The rotation is the
    // direction less 90 degrees, since the arrow points up when unturned: left is 180 - 90 = 90,
    // and the angle 0 for no distance gives -90, read as 270.
    const struct {
        Vector2 pointer;
        float height, rotation;
    } cases[] = {
        {{100, 300}, 100, 0},  // 200 px up, halved by the arrow's own scale
        {{0, 100}, 50, 90},    // to the left
        {{100, 100}, 0, 270},  // on the image itself: no length, angle 0
    };
    test::PointerDriver pointer;
    pointer.Press({100, 100});
    pointer.Move({130, 100});  // past the drag threshold: the arrow shows at the image
    EXPECT_TRUE(arrowNode->ActiveSelf());
    EXPECT_EQ(arrowNode->Position(), engine::Vector3(100, 100, 0));
    for (const auto& c : cases) {
        pointer.Move(c.pointer);
        EXPECT_NEAR(rect->Height(), c.height, 1e-3f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(arrowNode->LocalEulerAngles().z, c.rotation, 1e-3f) << c.pointer.x << "," << c.pointer.y;
    }
    // Ends on a slanted pull, so height and rotation are both away from their resting values and
    // the release has something to undo.
    pointer.Move({400, 400});
    pointer.Release({400, 400});
    EXPECT_FALSE(arrowNode->ActiveSelf());
    EXPECT_FLOAT_EQ(rect->Height(), 0.0f);
    // Only height and rotation are put back; the width from the template is never touched.
    EXPECT_FLOAT_EQ(rect->Width(), 30.0f);
    EXPECT_EQ(arrowNode->LocalRotation(), engine::Quaternion::Identity());
}

}  // namespace
}  // namespace quillfen
