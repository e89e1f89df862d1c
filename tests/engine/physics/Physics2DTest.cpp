// The 2D trigger contacts in a running scene: a trigger and a box that move
// into each other hear one enter, a stay on every later frame and one exit,
// each side with the other's collider; pairs without a trigger, boxes that
// only touch and colliders on one node make no contact; disabling or
// destroying a side ends its contacts at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

// Notes each callback as "<event> <this node> <other node>".
class Noted : public Component, public ITriggerHandler2D {
public:
    explicit Noted(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter2D(BoxCollider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(BoxCollider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(BoxCollider2D& other) override { Note("exit", other); }

private:
    void Note(const char* event, BoxCollider2D& other) {
        log_->push_back(std::string(event) + " " + GetNode().Name() + " " + other.GetNode().Name());
    }
    std::vector<std::string>* log_;
};

class Physics2DTest : public ::testing::Test {
protected:
    Physics2DTest() {
        engine.Scenes().Register("Test", 0, [](Scene&) {});
        engine.Scenes().LoadScene("Test");
    }
    Scene& scene() { return *engine.Scenes().ActiveScene(); }
    Node* Box(const std::string& name, Vector2 at, Vector2 size, bool trigger, bool noted = true) {
        Node* node = scene().CreateRoot(name);
        node->SetPosition({at.x, at.y, 0.0f});
        node->AddComponent<BoxCollider2D>(size, Vector2{}, trigger);
        if (noted) node->AddComponent<Noted>(&log);
        return node;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    // Before the engine: the scene's tear-down still ends contacts, and the handlers write here.
    std::vector<std::string> log;
    test::HeadlessEngine engine;
};

using Lines = std::vector<std::string>;

TEST_F(Physics2DTest, ATriggerContactEntersStaysEachFrameAndExits) {
    Node* zone = Box("Zone", {0, 0}, {2, 2}, true);
    Node* card = Box("Card", {5, 0}, {1, 1}, false);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(Take().empty()) << "apart";

    card->SetPosition({1.2f, 0.5f, 0.0f});
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"enter Zone Card", "enter Card Zone"}));
    EXPECT_EQ(Physics2D::ContactCount(), 1u);
    engine.AdvanceFrames(2);
    // One step per frame, however many colliders step it.
    EXPECT_EQ(Take(), (Lines{"stay Zone Card", "stay Card Zone", "stay Zone Card", "stay Card Zone"}));

    zone->SetPosition({-0.2f, 0.0f, 0.0f});  // still overlapping: the contact goes on
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"stay Zone Card", "stay Card Zone"}));
    card->SetPosition({0.8f + 0.5f + 0.01f, 0.0f, 0.0f});  // past the zone's right edge at 0.8
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"exit Zone Card", "exit Card Zone"}));
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
}

TEST_F(Physics2DTest, NoContactWithoutATriggerOnTouchingEdgesOrOnOneNode) {
    Box("Wall", {0, 0}, {2, 2}, false);
    Box("Card", {0.5f, 0}, {1, 1}, false);  // two solid boxes: nothing to report
    Box("Zone", {10, 0}, {2, 2}, true);
    Box("Edge", {11.5f, 0}, {1, 1}, false);  // its left edge lies on the zone's right edge
    Node* both = Box("Both", {20, 0}, {2, 2}, true);
    both->AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{}, false);
    engine.AdvanceFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics2D::ContactCount(), 0u);

    // The box follows its node's scale and its own offset.
    Node* far = Box("Far", {14, 0}, {1, 1}, false);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(Take().empty());
    far->SetLocalScale({8, 1, 1});
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"enter Zone Far", "enter Far Zone"}));
    far->SetLocalScale({1, 1, 1});
    far->GetComponent<BoxCollider2D>()->SetOffset({-3.0f, 0.0f});
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"stay Zone Far", "stay Far Zone"}));
}

TEST_F(Physics2DTest, DisablingOrDestroyingASideEndsItsContactsAtOnce) {
    Box("Zone", {0, 0}, {4, 4}, true);
    Node* a = Box("A", {0, 0}, {1, 1}, false);
    Node* b = Box("B", {1, 0}, {1, 1}, false);
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take().size(), 4u);

    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"exit Zone A", "exit A Zone"}));
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"stay Zone B", "stay B Zone"}));
    a->GetComponent<BoxCollider2D>()->SetEnabled(true);
    engine.AdvanceFrames(1);
    EXPECT_EQ(Take(), (Lines{"stay Zone B", "stay B Zone", "enter Zone A", "enter A Zone"}));

    b->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"exit Zone B", "exit B Zone"}));
    a->DestroyImmediate();
    const Lines gone = Take();
    ASSERT_FALSE(gone.empty());
    EXPECT_EQ(gone.front(), "exit Zone A");
    engine.AdvanceFrames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
}

// Throws on entering, and disables the other side when it is told of a stay.
class Rough : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(BoxCollider2D&) override { throw std::runtime_error("rough"); }
    void OnTriggerStay2D(BoxCollider2D& other) override { other.SetEnabled(false); }
};

TEST_F(Physics2DTest, AThrowingOrMeddlingHandlerLeavesTheStepWhole) {
    test::LogCapture logs;
    Node* zone = Box("Zone", {0, 0}, {4, 4}, true, false);
    zone->AddComponent<Rough>();
    Box("A", {0, 0}, {1, 1}, false);
    Box("B", {1, 0}, {1, 1}, false);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "a 2D trigger handler threw: rough"));
    EXPECT_EQ(Take(), (Lines{"enter A Zone", "enter B Zone"}));
    engine.AdvanceFrames(1);
    // The zone turns each box off as it hears of its stay: the box hears only that it left.
    EXPECT_EQ(Take(), (Lines{"exit A Zone", "exit B Zone"}));
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
}

}  // namespace
}  // namespace quillfen::engine
