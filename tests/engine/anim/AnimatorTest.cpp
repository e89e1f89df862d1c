/*
 * Steps an Animator built from a small JSON controller by fixed times and checks its states,
 * fades, clip events and the system that ticks all animators. Events end up in two places: the
 * Relay component takes "AnimCall", and a handler added by name puts "Step" into `steps_`. The
 * scene owns the nodes and their components, so the fixture's raw pointers are only borrowed.
 * Destroy and DestroyComponent finish their work in DestroyQueue::Flush, so a test that needs the
 * object gone must flush first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

// Event times are seconds within the clip, not fractions of it: "ActionDone" at 0.8 lies right on
// the end of Attack. Walk lists its events latest first, so firing them in time order cannot come
// from the order of the data. Attack and Cheer do not loop.
constexpr const char* kModel = R"({
  "defaultState": "Ground",
  "parameters": { "Speed": 0 },
  "states": [
    { "name": "Ground", "length": 1.0, "loop": true },
    { "name": "Walk", "length": 0.5, "loop": true, "events": [
        { "name": "Step", "time": 0.5, "string": "end" },
        { "name": "Step", "time": 0.25, "string": "mid" },
        { "name": "Step", "time": 0.0, "string": "start" } ] },
    { "name": "Attack", "length": 0.8, "events": [
        { "name": "AnimCall", "time": 0.4, "string": "AttackPoint" },
        { "name": "AnimCall", "time": 0.8, "string": "ActionDone" } ] },
    { "name": "Cheer", "length": 0.6, "speed": 2 }
  ]
})";

// The model's relay: takes "AnimCall" and records what it got, with the frame.
struct Relay : Component, AnimationEventReceiver {
    std::vector<std::string> calls;
    std::vector<int> frames;
    int* frame = nullptr;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        // False means the event was not taken here; "Step" is left to the handler added in SetUp.
        if (e.name != "AnimCall") return false;
        calls.push_back(e.stringParameter);
        // A relay added later by a test has no frame counter and records -1.
        frames.push_back(frame ? *frame : -1);
        return true;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller_ = AnimatorController::Parse(kModel, "Model.json");
        // A fatal failure in SetUp keeps the test body from running, so no test uses an animator
        // without its controller.
        ASSERT_TRUE(controller_);
        animator_ = model_->AddComponent<Animator>();
        animator_->SetController(controller_);
        relay_ = model_->AddComponent<Relay>();
        relay_->frame = &frame_;
        animator_->AddEventHandler("Step", [this](const AnimationEvent& e) { steps_.push_back(e.stringParameter); });
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so an event fired in the first step records frame 1. The
            // count runs on over several calls within a test.
            ++frame_;
            animator_->Advance(dt);
        }
    }

    std::shared_ptr<const AnimatorController> controller_;
    // Must be declared before `model_`, whose initializer creates nodes in this scene.
    Scene scene_{"Battle", 1};
    Node* model_ = scene_.CreateRoot("Role")->CreateChild("Model");
    Animator* animator_ = nullptr;
    Relay* relay_ = nullptr;
    std::vector<std::string> steps_;
    int frame_ = 0;
};

TEST_F(AnimatorTest, EventsFireOncePerPassOnLogicSizedFrames) {
    // Attack's time runs from the start of the fade, so the 0.15 s of blending do not delay its
    // events.
    animator_->CrossFade("Attack", 0.15f);
    Frames(60, 0.033f);
    EXPECT_EQ(relay_->calls, (std::vector<std::string>{"AttackPoint", "ActionDone"}));
    // 0.4 s is passed in frame 13 (0.429 s); the end of the clip, 0.8 s, in frame 25 (0.825 s).
    EXPECT_EQ(relay_->frames, (std::vector<int>{13, 25}));
    // 1.98 s have gone by on a clip of 0.8 s that does not loop, so the time is held at exactly 1
    // instead of growing to about 2.5.
    EXPECT_EQ(animator_->CurrentStateInfo().normalizedTime, 1.0f);
    EXPECT_TRUE(animator_->CurrentStateInfo().IsName("Attack"));
}

TEST_F(AnimatorTest, EventOnAStepBoundaryFiresInThatStepOnly) {
    animator_->Play("Attack");
    Frames(15, 0.1f);
    EXPECT_EQ(relay_->calls, (std::vector<std::string>{"AttackPoint", "ActionDone"}));
    // The attack point at 0.4 s is the end of step 4 and the start of step 5; only the step that
    // reaches it fires it. The seven steps after the end fire nothing more.
    EXPECT_EQ(relay_->frames, (std::vector<int>{4, 8}));
    // Playing again starts a new pass that fires again, from the point it starts at on.
    animator_->Play("Attack", 0.6f);
    Frames(10, 0.1f);
    EXPECT_EQ(relay_->calls, (std::vector<std::string>{"AttackPoint", "ActionDone", "ActionDone"}));
    // The start point is a fraction of the clip. The 0.6 used before is 0.48 s, past the attack
    // point, so only "ActionDone" fired; 0.5 is 0.4 s, right on it, and even a step of zero length
    // fires it.
    animator_->Play("Attack", 0.5f);
    Frames(1, 0.0f);
    EXPECT_EQ(relay_->calls.back(), "AttackPoint") << "an event right at the start point fires";
}

TEST_F(AnimatorTest, LoopingClipFiresEveryLoopAndALongStepFiresAllInOrder) {
    animator_->Play("Walk");
    Frames(60, 0.033f);  // 1.98 s: four loops begun, three ended
    // Loops begin at 0, 0.5, 1.0 and 1.5 s, and the last "mid" is at 1.75 s. The fourth "end"
    // would come at 2.0 s, just after the 1.98 s played.
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "start"), 4);
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "mid"), 4);
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "end"), 3);

    steps_.clear();
    // Playing the state that is already current starts it over from zero, so the count below does
    // not depend on the 1.98 s before.
    animator_->Play("Walk");
    animator_->Advance(1.3f);
    // 1.3 s make two whole loops and 0.3 s of a third. At each wrap "end" of the old loop fires
    // before "start" of the new one, though both fall on the same moment.
    EXPECT_EQ(steps_, (std::vector<std::string>{"start", "mid", "end", "start", "mid", "end", "start", "mid"}));
    // The time of a looping state keeps counting whole loops: 1.3 / 0.5 = 2.6.
    EXPECT_NEAR(animator_->CurrentStateInfo().normalizedTime, 2.6f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsForAFixedTime) {
    animator_->Play("Walk");
    Frames(6, 0.033f);  // 0.198 s into the walk
    // Drops the "start" fired at the beginning of the walk, so only events fired from the fade on
    // are left.
    steps_.clear();
    ASSERT_TRUE(animator_->CrossFade("Attack", 0.15f));
    EXPECT_TRUE(animator_->IsInTransition());
    EXPECT_TRUE(animator_->CurrentStateInfo().IsName("Walk"));
    EXPECT_TRUE(animator_->NextStateInfo().IsName("Attack"));
    Frames(4, 0.033f);
    EXPECT_TRUE(animator_->IsInTransition());
    // The fade is at 0.132 of 0.15 s, while Walk has run on from 0.198 to 0.330 s and so passed
    // "mid" at 0.25.
    EXPECT_EQ(steps_, (std::vector<std::string>{"mid"})) << "the state faded from still fires during the fade";
    Frames(1, 0.033f);  // 0.165 s: the fade is over
    EXPECT_FALSE(animator_->IsInTransition());
    EXPECT_TRUE(animator_->CurrentStateInfo().IsName("Attack"));
    // The time Attack gained during the fade is kept when it becomes the current state.
    EXPECT_NEAR(animator_->CurrentStateInfo().normalizedTime, 0.165f / 0.8f, 1e-4f);
    Frames(30, 0.033f);
    // Walk was at about 0.36 s when the fade ended. Had it gone on running, its "end" at 0.5 s
    // would have shown up within these 30 frames.
    EXPECT_EQ(steps_, (std::vector<std::string>{"mid"}));

    // A second fade cuts the first short: its target becomes the state faded from.
    animator_->CrossFade("Ground", 0.15f);
    Frames(1, 0.033f);
    animator_->CrossFade("Cheer", 0.15f);
    EXPECT_TRUE(animator_->CurrentStateInfo().IsName("Ground"));
    EXPECT_TRUE(animator_->NextStateInfo().IsName("Cheer"));
    Frames(5, 0.033f);
    // Cheer's time counts from the second fade: five frames are 0.165 s, doubled by the state's
    // speed to 0.33 s of a 0.6 s clip, or 0.55.
    EXPECT_NEAR(animator_->CurrentStateInfo().normalizedTime, 2 * 0.165f / 0.6f, 1e-4f) << "state speed 2";
}

TEST_F(AnimatorTest, UnhandledEventIsAnErrorAndTheNextEventStillFires) {
    test::LogCapture logs;
    // With the relay gone, the handler added below is the only taker of "AnimCall".
    model_->DestroyComponent(relay_);
    DestroyQueue::Flush();
    int done = 0;
    const int id = animator_->AddEventHandler("AnimCall", [&](const AnimationEvent& e) {
        if (e.stringParameter == "AttackPoint") throw std::runtime_error("no such callback");
        ++done;
    });
    animator_->Play("Attack");
    // Both events fall into this one step. The first throws out of the handler; Advance logs it
    // and goes on, so the second still counts.
    animator_->Advance(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no such callback"));
    animator_->RemoveEventHandler(id);
    // Called directly, DispatchEvent throws to its caller when nobody takes the event; during
    // Advance the same case becomes a log entry.
    EXPECT_THROW(animator_->DispatchEvent({"AnimCall", 0.4, "AttackPoint"}), std::logic_error);
    animator_->Play("Attack");
    animator_->Advance(1.0f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "\"AnimCall\" has no handler on Role/Model"));
    // One error from the handler that threw, and two from the second pass, where both events found
    // no taker.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
}

// The receivers are found again whenever the node's components change: one added, one
// destroyed, and one destroyed with another added in its place (the same count).
TEST_F(AnimatorTest, EventsReachTheReceiversTheNodeHasAtEachEvent) {
    const AnimationEvent call{"AnimCall", 0.4, "AttackPoint"};
    animator_->DispatchEvent(call);
    auto* second = model_->AddComponent<Relay>();
    animator_->DispatchEvent(call);
    // One receiver taking an event does not end it: both relays get the second call, so the first
    // has two and the new one has one.
    EXPECT_EQ(relay_->calls.size(), 2u);
    EXPECT_EQ(second->calls.size(), 1u);

    model_->DestroyComponent(relay_);
    animator_->DispatchEvent(call);  // destroy pending: a relay still on the node takes events until it is ended
    EXPECT_EQ(relay_->calls.size(), 3u);
    DestroyQueue::Flush();
    animator_->DispatchEvent(call);
    // The second relay has had every call but the first; the flushed one can no longer be asked.
    EXPECT_EQ(second->calls.size(), 3u);

    model_->DestroyComponent(second);
    DestroyQueue::Flush();
    auto* third = model_->AddComponent<Relay>();
    animator_->DispatchEvent(call);
    EXPECT_EQ(third->calls.size(), 1u);
    model_->DestroyComponent(third);
    DestroyQueue::Flush();
    // The "Step" handler is still there but does not match the name, so the event counts as
    // unhandled.
    EXPECT_THROW(animator_->DispatchEvent(call), std::logic_error);
}

// The hook runs once in a step that fires events, before the first; never in a step that fires none.
TEST_F(AnimatorTest, TheHookBeforeEventsRunsOnlyInAStepThatFiresThem) {
    struct Count {
        int hooks = 0;
        std::size_t callsAtHook = 0;
        const Relay* relay = nullptr;
    } count;
    count.relay = relay_;
    // Captures nothing and gets its state through the context pointer. The number of relay calls
    // it notes shows whether it ran before the first event.
    const auto hook = [](void* context) {
        auto* c = static_cast<Count*>(context);
        ++c->hooks;
        c->callsAtHook = c->relay->calls.size();
    };
    animator_->Advance(0.5f, hook, &count);  // standing: no events
    animator_->Play("Attack");
    animator_->Advance(0.3f, hook, &count);  // before the attack point
    EXPECT_EQ(count.hooks, 0);
    // Goes from 0.3 to 0.9 s, past both 0.4 and 0.8, and must still run the hook once and not once
    // per event.
    animator_->Advance(0.6f, hook, &count);  // both events in one step
    EXPECT_EQ(count.hooks, 1);
    EXPECT_EQ(count.callsAtHook, 0u);
    EXPECT_EQ(relay_->calls, (std::vector<std::string>{"AttackPoint", "ActionDone"}));
}

TEST_F(AnimatorTest, ParametersAndSpeed) {
    test::LogCapture logs;
    animator_->SetFloat("Speed", 2.5f);
    EXPECT_EQ(animator_->GetFloat("Speed"), 2.5f);
    animator_->SetFloat("speed", 1.0f);
    animator_->SetFloat("speed", 1.0f);
    // Names are case-sensitive: "speed" is not the model's "Speed", so the value set is dropped
    // and reading gives 0.
    EXPECT_EQ(animator_->GetFloat("speed"), 0.0f);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u) << "an unknown parameter warns once";
    EXPECT_FALSE(animator_->Play("Run"));
    // A Play that fails leaves the current state alone.
    EXPECT_TRUE(animator_->CurrentStateInfo().IsName("Ground"));
    animator_->SetSpeed(0.5f);
    animator_->Play("Attack");
    animator_->Advance(0.8f);
    // 0.8 s at half speed are 0.4 s of the clip, which is half of it.
    EXPECT_NEAR(animator_->CurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
}

TEST_F(AnimatorTest, SystemAdvancesActiveAnimatorsOnScaledTime) {
    Node* pooled = scene_.CreateRoot("Pooled");
    Animator* idle = pooled->AddComponent<Animator>();
    idle->SetController(controller_);
    pooled->SetActive(false);
    // One its owner advances (a battle role's) is left alone, and so is a copy of it.
    Animator* owned = scene_.CreateRoot("Owned")->AddComponent<Animator>();
    owned->SetController(controller_);
    owned->SetAdvancedByOwner(true);
    const Node::Ptr copy = owned->GetNode().Clone();
    animator_->Play("Attack");
    // The first number is scaled time and the second unscaled. Ten ticks give 0.33 s, short of the
    // attack point at 0.4; on unscaled time it would be 1.0 s and both events would have fired.
    for (int i = 0; i < 10; ++i) AnimationSystem::Tick({0.033f, 0.1f, 0.0, 0});
    EXPECT_NEAR(animator_->CurrentStateInfo().normalizedTime, 0.33f / 0.8f, 1e-4f);
    EXPECT_EQ(idle->CurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_EQ(owned->CurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(copy->GetComponent<Animator>()->IsAdvancedByOwner());
    EXPECT_TRUE(relay_->calls.empty());
    const std::size_t before = AnimationSystem::Count();
    model_->Destroy();
    DestroyQueue::Flush();
    // Ticks after the model is gone. From the flush on, `animator_` and `relay_` point at
    // destroyed components and must not be used.
    AnimationSystem::Tick({1.0f, 1.0f, 0.0, 0});
    EXPECT_EQ(AnimationSystem::Count(), before - 1);
}

TEST_F(AnimatorTest, SystemDropsAnAnimatorWhenItIsDestroyedOrFreedAndKeepsTheOthersInOrder) {
    // The fixture's own animator is already counted, so the checks go by the difference from here.
    const std::size_t before = AnimationSystem::Count();
    std::vector<std::string> order;
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        Node* node = scene_.CreateRoot("Model" + std::to_string(i));
        Animator* animator = node->AddComponent<Animator>();
        animator->SetController(controller_);
        animator->Play("Walk");
        animator->AddEventHandler("Step", [&order, i](const AnimationEvent& e) {
            // Takes only "mid", so each model adds its number once per loop.
            if (e.stringParameter == "mid") order.push_back(std::to_string(i));
        });
        nodes.push_back(node);
    }
    EXPECT_EQ(AnimationSystem::Count(), before + 6);
    // Destroyed: gone as soon as the destruction is done, with no tick in between.
    nodes[1]->Destroy();
    nodes[3]->GetComponent<Animator>()->GetNode().Destroy();
    DestroyQueue::Flush();
    EXPECT_EQ(AnimationSystem::Count(), before + 4);
    // Freed without being destroyed (a template dropped by its owner): gone too.
    {
        // This node belongs to no scene; the pointer is its owner and frees it at the end of the
        // block.
        Node::Ptr loose = Node::Create("Loose");
        loose->AddComponent<Animator>()->SetController(controller_);
        EXPECT_EQ(AnimationSystem::Count(), before + 5);
    }
    EXPECT_EQ(AnimationSystem::Count(), before + 4);
    // The ones left still advance once a tick, in the order they were made.
    AnimationSystem::Tick({0.25f, 0.25f, 0.0, 0});
    // The tick of 0.25 s ends right on "mid", which fires once per model. Models 1 and 3 are
    // missing, and the rest keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "2", "4", "5"}));
}

TEST_F(AnimatorTest, AnAnimatorDestroyedByAnotherOnesEventDuringATickIsNotAdvanced) {
    Node* first = scene_.CreateRoot("First");
    Node* second = scene_.CreateRoot("Second");
    Animator* a = first->AddComponent<Animator>();
    Animator* b = second->AddComponent<Animator>();
    a->SetController(controller_);
    b->SetController(controller_);
    a->Play("Walk");
    b->Play("Walk");
    int secondSteps = 0;
    bool destroyed = false;
    a->AddEventHandler("Step", [second, &destroyed](const AnimationEvent&) {
        // The step also passes "mid", so this handler runs again in the same tick, when `second`
        // is already gone.
        if (destroyed) return;
        destroyed = true;
        // Immediate, without the queue: `b` goes away while the tick is under way and before its
        // own turn, since it was made after `a`.
        second->DestroyImmediate();
    });
    b->AddEventHandler("Step", [&secondSteps](const AnimationEvent&) { ++secondSteps; });
    AnimationSystem::Tick({0.3f, 0.3f, 0.0, 0});
    // Had `b` been advanced, the 0.3 s would have fired its "start" and "mid".
    EXPECT_EQ(secondSteps, 0);
    AnimationSystem::Tick({0.3f, 0.3f, 0.0, 0});
    EXPECT_EQ(secondSteps, 0);
}

TEST_F(AnimatorTest, SystemRunsInTheAnimationPhase) {
    AnimationSystem::Install();
    animator_->Play("Attack");
    // 30 frames make 0.99 s, enough to pass both events of the 0.8 s clip.
    for (int i = 0; i < 30; ++i) FrameTasks::Run(FramePhase::Animation, {0.033f, 0.033f, 0.0, 0});
    AnimationSystem::Uninstall();
    FrameTasks::Run(FramePhase::Animation, {0.033f, 0.033f, 0.0, 0});
    EXPECT_EQ(relay_->calls, (std::vector<std::string>{"AttackPoint", "ActionDone"}));
}

TEST(AnimatorController, BadDataIsRefusedOrRepairedWithWarnings) {
    test::LogCapture logs;
    EXPECT_FALSE(AnimatorController::Parse("{not json", "A.json"));
    // Its only state has no length and cannot be used, so nothing is left to build a controller
    // from.
    EXPECT_FALSE(AnimatorController::Parse(R"({"states": [{"name": "X", "length": 0}]})", "B.json"));
    auto c = AnimatorController::Parse(R"({"defaultState": "Nope", "states": [
        {"name": "Hit", "length": 0.5, "events": [{"name": "AnimCall", "time": 0.9}, {"time": 0.1}]},
        {"name": "Hit", "length": 2},
        {"length": 1}]})",
                                       "C.json");
    ASSERT_TRUE(c);
    // The first "Hit" wins: the later one of the same name and the state without a name are
    // dropped.
    ASSERT_EQ(c->States().size(), 1u);
    // An unknown default state is replaced by one that exists.
    EXPECT_EQ(c->DefaultState().name, "Hit");
    // The event without a name is dropped, while the late one is kept and moved.
    ASSERT_EQ(c->States()[0].events.size(), 1u);
    EXPECT_EQ(c->States()[0].events[0].time, 0.5) << "an event past the end moves onto the end";
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "C.json state \"Hit\": event \"AnimCall\" lies outside the clip"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "B.json"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 8u);
}

}  // namespace
}  // namespace quillfen::engine
