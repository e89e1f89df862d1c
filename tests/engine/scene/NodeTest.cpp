#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillfen::engine {
namespace {

struct Counter : Component {
    int* updates;
    int* destroys;
    std::function<void(Counter&)> onUpdate;
    Counter(int* u, int* d) : updates(u), destroys(d) {}
    void Update(float) override {
        ++*updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override { ++*destroys; }
};

TEST(Node, FindsChildrenByNameAndPath) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    Node* a = root->CreateChild("A");
    Node* b = a->CreateChild("B");
    EXPECT_EQ(root->FindChild("A"), a);
    EXPECT_EQ(root->Find("A/B"), b);
    EXPECT_EQ(root->Find("A/C"), nullptr);
    EXPECT_EQ(scene.Find("Root/A/B"), b);
    EXPECT_EQ(b->Path(), "Root/A/B");
}

TEST(Node, DestroyDuringUpdateWaitsForEndOfFrame) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    int updates = 0, destroys = 0;
    Node* first = root->CreateChild("First");
    Node* second = root->CreateChild("Second");
    second->AddComponent<Counter>(&updates, &destroys);
    auto* c = first->AddComponent<Counter>(&updates, &destroys);
    NodeHandle secondHandle = second->Handle();
    c->onUpdate = [&](Counter&) { if (secondHandle) secondHandle->Destroy(); };

    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 2) << "the destroyed node still updates in the frame it was destroyed";
    EXPECT_TRUE(secondHandle);
    DestroyQueue::Flush();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST(Node, HandleOfDestroyedSubtreeIsEmpty) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    NodeHandle child = root->CreateChild("Child")->CreateChild("Grandchild")->Handle();
    root->Find("Child")->Destroy();
    root->Find("Child")->Destroy();  // twice changes nothing
    DestroyQueue::Flush();
    EXPECT_FALSE(child);
    EXPECT_EQ(child.Get(), nullptr);
}

TEST(Node, QueuedChildOutlivesItsReleasedParent) {
    int updates = 0, destroys = 0;
    Node::Ptr parent = Node::Create("Parent");
    Node* child = parent->CreateChild("Child");
    child->AddComponent<Counter>(&updates, &destroys);
    child->Destroy();
    // The last owner lets go of the parent while the child waits in the queue.
    parent.reset();
    DestroyQueue::Flush();
    EXPECT_EQ(destroys, 1);
}

TEST(Node, InactiveParentHidesSubtreeFromUpdates) {
    Scene scene("Test", 0);
    Node* root = scene.CreateRoot("Root");
    int updates = 0, destroys = 0;
    Node* child = root->CreateChild("Child");
    child->AddComponent<Counter>(&updates, &destroys);
    root->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 0);
    root->SetActive(true);
    scene.RunUpdate(0.016f);
    EXPECT_EQ(updates, 1);
}

TEST(Node, WorldTransformRoundTripsThroughParent) {
    Scene scene("Test", 0);
    Node* parent = scene.CreateRoot("P");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    Node* child = parent->CreateChild("C");
    child->SetLocalPosition({0, 0, 1});
    const Vector3 world = child->Position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    child->SetPosition({5, 2, 3});
    EXPECT_NEAR(child->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(child->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child->Position().z, 3.0f, 1e-4f);
}

TEST(Node, CloneCopiesTreeAndCopyableComponents) {
    struct Tagged : Component {
        int value = 0;
        std::shared_ptr<Component> Clone() const override {
            auto c = std::make_shared<Tagged>();
            c->value = value;
            return c;
        }
    };
    auto tmpl = Node::Create("Item");
    tmpl->AddComponent<Tagged>()->value = 7;
    tmpl->CreateChild("Label")->SetActive(false);
    auto copy = tmpl->Clone();
    ASSERT_NE(copy->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tagged>()->value, 7);
    ASSERT_NE(copy->FindChild("Label"), nullptr);
    EXPECT_FALSE(copy->FindChild("Label")->ActiveSelf());
}

}  // namespace
}  // namespace quillfen::engine
