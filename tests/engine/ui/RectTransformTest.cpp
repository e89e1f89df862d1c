/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, offsets and parent, and
 * that kept results are worked out again when one of these changes. Simple tests set values under
 * the root canvas and compare world corners with figures worked out by hand. The tests of kept
 * values run a list of changes on one chain of nodes: they read first so that there is a result to
 * keep, apply the change, and read again. The entries build on one another, so moving or removing
 * one alters what the later ones expect.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"

namespace quillfen::engine {
namespace {

// A 1000 x 500 screen with an unscaled root canvas.
class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenSize::Set(1000, 500);
        root = scene.CreateRoot("Canvas");
        root->AddComponent<Canvas>();
        // Runs once before the tests add anything, so that the root has the screen's size when the
        // first rectangle under it is measured.
        Canvas::UpdateCanvases();
    }
    RectTransform* Add(Node* parent, const char* name) {
        return parent->CreateChild(name)->AddComponent<RectTransform>();
    }
    Scene scene{"Ui", 0};
    Node* root = nullptr;
};

// Offsets are measured from the matching anchor corner, so the upper ones are negative when they
// point inwards. The width is 1000 - 10 - 30 = 960 and the height 500 - 20 - 40 = 440; corner 0 is
// the lower left, corner 2 the upper right.
TEST_F(RectTransformTest, StretchedRectFollowsItsParentAndOffsets) {
    RectTransform* panel = Add(root, "Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    EXPECT_FLOAT_EQ(panel->Width(), 960.0f);
    EXPECT_FLOAT_EQ(panel->Height(), 440.0f);
    const auto c = panel->GetWorldCorners();
    EXPECT_NEAR(c[0].x, 10.0f, 1e-3f);
    EXPECT_NEAR(c[0].y, 20.0f, 1e-3f);
    EXPECT_NEAR(c[2].x, 970.0f, 1e-3f);
    EXPECT_NEAR(c[2].y, 460.0f, 1e-3f);
}

// With anchors and pivot both at (1, 1), the anchored position is the distance between the
// upper-right corners: 1000 - 5 = 995, then 1200 - 5 = 1195. The stored -5 stays as it is; the
// place on screen moves.
TEST_F(RectTransformTest, TopRightAnchoredChildMovesWhenTheScreenChanges) {
    RectTransform* badge = Add(root, "Badge");
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({50, 50});
    badge->SetAnchoredPosition({-5, -5});
    EXPECT_NEAR(badge->GetWorldCorners()[2].x, 995.0f, 1e-3f);

    ScreenSize::Set(1200, 600);
    Canvas::UpdateCanvases();
    const auto c = badge->GetWorldCorners();
    EXPECT_NEAR(c[2].x, 1195.0f, 1e-3f);
    EXPECT_NEAR(c[2].y, 595.0f, 1e-3f);
    EXPECT_EQ(badge->AnchoredPosition(), (Vector2{-5, -5}));
}

// A rectangle is kept between reads; every change it is measured by makes the next read work it out
// again, for it and for the rectangles below it (here a stretched grandchild read before each change).
TEST_F(RectTransformTest, AKeptRectangleFollowsEveryChangeAboveIt) {
    RectTransform* panel = Add(root, "Panel");
    panel->SetSizeDelta({400, 200});
    RectTransform* inner = Add(&panel->GetNode(), "Inner");
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({-20, -20});
    RectTransform* leaf = Add(&inner->GetNode(), "Leaf");
    leaf->SetAnchors({0, 0}, {0.5f, 1});
    leaf->SetSizeDelta({0, 0});
    RectTransform* other = Add(root, "Other");
    other->SetSizeDelta({100, 60});
    struct Case {
        const char* change;
        std::function<void()> apply;
        float width;
        float height;
    };
    // The sizes run down the chain. At first inner is 400 - 20 by 200 - 20, and leaf takes half
    // the width: 190 x 180. Stretching the panel's anchors keeps its size delta, so it becomes
    // 1000 + 600 wide and 500 + 300 high; inner, by then 10 smaller each way, is 1590 x 790 and
    // leaf 795 x 790.
    const std::vector<Case> cases = {
        {"as built", [] {}, 190, 180},
        {"the panel's size", [&] { panel->SetSizeDelta({600, 300}); }, 290, 280},
        {"the panel's size to the same value", [&] { panel->SetSizeDelta({600, 300}); }, 290, 280},
        {"the inner rectangle's offsets", [&] { inner->SetOffsetMax({0, 0}); }, 295, 290},
        {"the panel's anchors", [&] { panel->SetAnchors({0, 0}, {1, 1}); }, 795, 790},
        {"one axis with the present anchors", [&] { panel->SetSizeWithCurrentAnchors(0, 200); }, 95, 790},
        {"the inner rectangle moved under another parent", [&] { inner->GetNode().SetParent(&other->GetNode()); },
         45, 50},
        {"the other parent's rectangle destroyed", [&] {
             // Without a rectangle above it, inner is measured against a size of zero and keeps
             // just its size delta of -10 each way. Leaf gets half of that width, -5; negative
             // sizes are not cut off at zero.
             other->GetNode().DestroyComponent(other);
             DestroyQueue::Flush();
         }, -5, -10},
    };
    // The read before each change fills the kept rectangle. Without it there would be nothing out
    // of date to detect, and a missed change would go unnoticed.
    for (const Case& c : cases) {
        (void)leaf->GetRect();
        c.apply();
        EXPECT_FLOAT_EQ(leaf->Width(), c.width) << c.change;
        EXPECT_FLOAT_EQ(leaf->Height(), c.height) << c.change;
    }
}

// A place once written is kept until something it is worked out from changes: after every change the
// node stands, bit for bit, where a fresh rectangle with the same values under the same parent puts it.
TEST_F(RectTransformTest, AKeptPlaceFollowsEveryChangeItIsWorkedOutFrom) {
    RectTransform* panel = Add(root, "Panel");
    panel->SetSizeDelta({400, 200});
    RectTransform* other = Add(root, "Other");
    other->SetSizeDelta({100, 60});
    Node* plain = root->CreateChild("Plain");
    RectTransform* tag = Add(&panel->GetNode(), "Tag");
    tag->SetAnchors({1, 1}, {1, 1});
    tag->SetAnchoredPosition({-10, -20});
    // Builds a twin under the same parent from the rectangle's current values, has Resolve place
    // it and returns its local position. The twin has no earlier place to hold on to, so its
    // result serves as the expected one.
    const auto fresh = [](const RectTransform& r) {
        Node* twin = r.GetNode().Parent()->CreateChild("Twin");
        RectTransform* t = twin->AddComponent<RectTransform>();
        t->SetAnchors(r.AnchorMin(), r.AnchorMax());
        t->SetPivot(r.Pivot());
        t->SetSizeDelta(r.SizeDelta());
        t->SetAnchoredPosition(r.AnchoredPosition());
        t->Resolve();
        const Vector3 at = twin->LocalPosition();
        // Destroyed at once, so that the parent's children are the same for each case.
        twin->DestroyImmediate();
        return at;
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"as built", [] {}},
        {"the parent's size", [&] { panel->SetSizeDelta({600, 300}); }},
        {"the parent's size to the same value", [&] { panel->SetSizeDelta({600, 300}); }},
        {"the parent's pivot", [&] { panel->SetPivot({0, 0}); }},
        {"its anchors", [&] { tag->SetAnchors({0, 0}, {1, 1}); }},
        {"its pivot", [&] { tag->SetPivot({1, 0.25f}); }},
        {"its anchored position", [&] { tag->SetAnchoredPosition({5, 7}); }},
        {"its offsets", [&] { tag->SetOffsetMin({3, 4}); }},
        {"its node moved from outside", [&] {
             // A move of the node feeds back into the anchored position. The twin is built from
             // that derived value and must still land on the same bits.
             const Vector3 lp = tag->GetNode().LocalPosition();
             tag->GetNode().SetLocalPosition({lp.x + 1.5f, lp.y - 2.0f, lp.z});
         }},
        {"moved under another parent", [&] { tag->GetNode().SetParent(&other->GetNode(), false); }},
        {"the parent's rectangle destroyed", [&] {
             other->GetNode().DestroyComponent(other);
             DestroyQueue::Flush();
         }},
        {"moved under a parent without a rectangle", [&] { tag->GetNode().SetParent(plain, false); }},
        {"that parent given a rectangle", [&] {
             plain->AddComponent<RectTransform>()->SetSizeDelta({80, 40});
         }},
    };
    // The first Resolve writes a place to be kept, the second has to notice the change. Only then
    // is the twin made, from the values as they stand after the change.
    for (const Case& c : cases) {
        tag->Resolve();
        c.apply();
        tag->Resolve();
        const Vector3 want = fresh(*tag);
        const Vector3 at = tag->GetNode().LocalPosition();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(at.x), std::bit_cast<std::uint32_t>(want.x)) << c.change;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(at.y), std::bit_cast<std::uint32_t>(want.y)) << c.change;
    }
}

// A rectangle tells its parent's readers of every change of what it is made from (Node::ChildrenStamp),
// and of none when a value is set again to the same bits.
TEST_F(RectTransformTest, EveryChangeOfARectanglesValuesMovesItsParentsCountOfChanges) {
    RectTransform* panel = Add(root, "Panel");
    panel->SetSizeDelta({400, 200});
    RectTransform* tag = Add(&panel->GetNode(), "Tag");
    tag->SetAnchoredPosition({-10, -20});
    // Placed before the first stamp is taken, so that the first case does not count work left over
    // from the setup.
    tag->Resolve();
    struct Case {
        const char* change;
        bool moves;
        std::function<void()> apply;
    };
    // Each "same value" entry repeats the one before it, so these pairs must stay together. The
    // first entry shows that reading and resolving alone leave the stamp as it was.
    const std::vector<Case> cases = {
        {"read", false, [&] { (void)tag->GetRect(), (void)tag->AnchoredPosition(), tag->Resolve(); }},
        {"its anchors", true, [&] { tag->SetAnchors({0, 0}, {1, 1}); }},
        {"its anchors to the same values", false, [&] { tag->SetAnchors({0, 0}, {1, 1}); }},
        {"its lower anchor", true, [&] { tag->SetAnchorMin({0.25f, 0}); }},
        {"its upper anchor", true, [&] { tag->SetAnchorMax({0.75f, 1}); }},
        {"its pivot", true, [&] { tag->SetPivot({1, 0.25f}); }},
        {"its size delta", true, [&] { tag->SetSizeDelta({-8, -6}); }},
        {"its size delta to the same value", false, [&] { tag->SetSizeDelta({-8, -6}); }},
        {"its width with the present anchors", true, [&] { tag->SetSizeWithCurrentAnchors(0, 50); }},
        {"its anchored position", true, [&] { tag->SetAnchoredPosition({5, 7}); }},
        {"its anchored position to the same value", false, [&] { tag->SetAnchoredPosition({5, 7}); }},
        {"its lower offsets", true, [&] { tag->SetOffsetMin({3, 4}); }},
        {"its upper offsets", true, [&] { tag->SetOffsetMax({-3, -4}); }},
    };
    for (const Case& c : cases) {
        const std::uint32_t before = panel->GetNode().ChildrenStamp();
        c.apply();
        // Resolved before the stamp is compared, so in the cases that must not move it, placing
        // the rectangle must not move it either.
        tag->Resolve();
        if (c.moves) {
            EXPECT_NE(panel->GetNode().ChildrenStamp(), before) << c.change;
        } else {
            EXPECT_EQ(panel->GetNode().ChildrenStamp(), before) << c.change;
        }
    }
}

// The stored (10, 10) takes on the node's shift of (5, -2) and reads (15, 8).
TEST_F(RectTransformTest, MovingTheNodeDirectlyChangesTheAnchoredPosition) {
    RectTransform* item = Add(root, "Item");
    item->SetAnchoredPosition({10, 10});
    Vector3 lp = item->GetNode().LocalPosition();
    item->GetNode().SetLocalPosition({lp.x + 5, lp.y - 2, lp.z});
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{15, 8}));
}

TEST_F(RectTransformTest, ACopyKeepsAPositionSetFromDataBeforeItWasEverPlaced) {
    // As a template's data builds it: the position is set before the rectangle has a node.
    auto icon = std::make_shared<RectTransform>();
    icon->SetSizeDelta({40, 40});
    icon->SetAnchoredPosition({0, 60});
    Node* item = root->CreateChild("Item");
    item->AddComponent<RectTransform>()->SetSizeDelta({180, 280});
    item->CreateChild("Icon")->AttachComponent(icon);
    // A second copy from the same source shows that the first cloning left the icon's position
    // intact.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        Node* made = root->AddChild(item->Clone());
        const Vector2 at = RectTransform::Of(made->FindChild("Icon"))->AnchoredPosition();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(at.y, 60.0f);
    }
}

// Scaled by 2 and turned by 90 degrees, the 100 x 50 rectangle covers 100 x 200 on screen, y 150
// to 350 around its centre at 250. That is why 340 is inside and 360 outside.
TEST_F(RectTransformTest, ScreenPointConvertsIntoAScaledAndRotatedRect) {
    RectTransform* rect = Add(root, "Rotated");
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({100, 0});  // centre at (600, 250)
    rect->GetNode().SetLocalScale({2, 2, 1});
    rect->GetNode().SetLocalEulerAngles({0, 0, 90});
    Vector2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {600, 270}, local));
    // 20 px up on screen is 10 units along the rect's own x after a quarter turn and a scale of 2.
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*rect, {600, 340}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*rect, {600, 360}));

    // A scale of 0 on x squashes the rectangle to a line, so no single local point belongs to a
    // screen point and the conversion reports failure.
    rect->GetNode().SetLocalScale({0, 2, 1});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {600, 270}, local));
}

TEST_F(RectTransformTest, PivotDecidesWhichCornerLandsOnAWorldPoint) {
    RectTransform* tip = Add(root, "Tip");
    tip->SetSizeDelta({200, 80});
    tip->SetPivot({0, 1});  // top left on the point: the tip spreads right and down
    // Resolved ahead of SetPosition, so that the place given by the anchors is written first and
    // the world position set next is the one that stands.
    tip->ResolveChain();
    tip->GetNode().SetPosition({300, 400, 0});
    // The corners run from the lower left through upper left and upper right to lower right.
    // Corner 1 is on the point itself and corner 3 is (300 + 200, 400 - 80) = (500, 320).
    const auto c = tip->GetWorldCorners();
    EXPECT_NEAR(c[1].x, 300.0f, 1e-3f);
    EXPECT_NEAR(c[1].y, 400.0f, 1e-3f);
    EXPECT_NEAR(c[3].x, 500.0f, 1e-3f);
    EXPECT_NEAR(c[3].y, 320.0f, 1e-3f);
}

}  // namespace
}  // namespace quillfen::engine
