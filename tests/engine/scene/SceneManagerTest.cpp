/*
 * Checks scene loading and replacement against a headless engine, covering immediate and
 * asynchronous loads, roots that persist, and loads requested from inside engine callbacks. The
 * fixture registers two scenes whose builders attach small probe components, and those probes
 * write to counters held by the fixture. A test loads a scene, advances frames by hand, then
 * compares the counters, node handles and active scene name. Since nothing moves between
 * AdvanceFrames calls, expected values are exact frame counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::HeadlessEngine;

// Tallies through pointers to ints owned elsewhere, so the counts can still be read once the
// component has been destroyed with its scene. The ints must outlive the component.
struct Counter : Component {
    int* updates;
    int* destroys;
    Counter(int* u, int* d) : updates(u), destroys(d) {}
    void Update(float) override { ++*updates; }
    void OnDestroy() override { ++*destroys; }
};

// Like the app's root object: keeps itself across loads when it wakes.
struct PersistentRoot : Counter {
    using Counter::Counter;
    // Runs during the load itself: a test finds this node in the persistent scene before advancing
    // a frame.
    void Awake() override { Engine::Current().Scenes().MarkPersistent(GetNode()); }
};

// Loads another scene from its Start, as the start scene's script does.
struct LoadOnStart : Component {
    std::string next;
    explicit LoadOnStart(std::string n) : next(std::move(n)) {}
    void Start() override { Engine::Current().Scenes().LoadScene(next); }
};

// Never returns, so it lasts until its owner or the runner drops it. It counts before waiting,
// which makes the total one higher than the number of frames resumed. The int behind steps must
// outlive the routine.
Routine CountFrames(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

// Like the logo scene: after a delay its routine loads the next scene, which
// destroys the routine's own owner in the middle of the step.
struct DelayedLoad : Component {
    int step = 0;
    // Points outside the component, so the test can read the result after the load has destroyed
    // this object.
    bool* stepFinished;
    explicit DelayedLoad(bool* finished) : stepFinished(finished) {}
    void Start() override { StartRoutine(*this, Run()); }
    Routine Run() {
        step = 1;
        // Even a zero delay suspends here, so the load happens in a later resumption by the
        // routine runner and not inside Start.
        co_await WaitForSeconds{0.0f};
        step = -1;
        Engine::Current().Scenes().LoadScene("Lobby");
        step = -2;  // the component is destroyed by now, but still in memory
        *stepFinished = true;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        auto& scenes = engine.Scenes();
        scenes.Register("Start", 1, [this](Scene& scene) {
            scene.CreateRoot("GameBase")->AddComponent<PersistentRoot>(&rootUpdates, &rootDestroys);
            scene.CreateRoot("Script")->AddComponent<Counter>(&startUpdates, &startDestroys);
        });
        // The number is a second key for the scene: LoadSceneAsync(3) and LoadScene("Lobby") reach
        // the same builder.
        scenes.Register("Lobby", 3, [this](Scene& scene) {
            scene.CreateRoot("Lobby")->AddComponent<Counter>(&lobbyUpdates, &lobbyDestroys);
        });
        scenes.AddSceneLoaded([this](Scene& scene) { loaded.push_back(scene.Name()); });
    }

    int rootUpdates = 0, rootDestroys = 0, startUpdates = 0, startDestroys = 0;
    int lobbyUpdates = 0, lobbyDestroys = 0, routineSteps = 0;
    std::vector<std::string> loaded;
    // Declared last so that it is destroyed first. Components torn down with the engine still
    // write to the counters above, and the scene callbacks hold this.
    HeadlessEngine engine;
};

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto& scenes = engine.Scenes();
    ASSERT_TRUE(scenes.LoadScene("Start"));
    scenes.SetAsyncLoadFrames(3);
    const std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync(3);
    ASSERT_TRUE(op);
    op->SetAllowActivation(false);
    int completions = 0;
    // Registered ahead of the counting listener on purpose; in the opposite order the count would
    // reach 1 even if an exception cut the notifications short.
    op->OnCompleted([](AsyncOperation&) { throw std::runtime_error("listener failed"); });
    op->OnCompleted([&](AsyncOperation&) { ++completions; });
    test::LogCapture logs;

    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        engine.AdvanceFrames(1);
        progress.push_back(op->Progress());
    }
    // Progress climbs to 0.9 over the three configured frames: 0.9 * 1/3 = 0.3, then 0.9 * 2/3 =
    // 0.6. From the third frame on it stays at 0.9 while activation is withheld.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    for (int i = 2; i < 6; ++i) EXPECT_FLOAT_EQ(progress[i], 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Start");
    EXPECT_EQ(lobbyUpdates, 0);

    op->SetAllowActivation(true);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completions, 1) << "a listener that throws does not stop the others";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "listener failed"));
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
    EXPECT_EQ(startDestroys, 1);
    EXPECT_EQ(lobbyUpdates, 1) << "the new scene updates in the frame it was activated";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Lobby"}));
}

TEST_F(SceneManagerTest, AnAsyncLoadNeverCompletesInTheFrameItWasAskedFor) {
    auto& scenes = engine.Scenes();
    // One frame is enough to finish here, so the operation must still be pending when the call
    // returns and done after a single advance.
    scenes.SetAsyncLoadFrames(1);
    const auto op = scenes.LoadSceneAsync("Lobby");
    EXPECT_FALSE(op->IsDone());
    engine.AdvanceFrames(1);
    EXPECT_TRUE(op->IsDone());
}

TEST_F(SceneManagerTest, PersistentRootAndItsRoutinesSurviveLoads) {
    auto& scenes = engine.Scenes();
    ASSERT_TRUE(scenes.LoadScene("Start"));
    Node* root = scenes.PersistentScene().Find("GameBase");
    ASSERT_NE(root, nullptr);
    const NodeHandle rootHandle = root->Handle();
    // Handles are kept because they test false once their node is destroyed, whereas a raw pointer
    // would dangle after the next load.
    const NodeHandle script = scenes.ActiveScene()->Find("Script")->Handle();
    engine.Routines().Start(*root, CountFrames(&routineSteps));
    engine.AdvanceFrames(1);

    ASSERT_TRUE(scenes.LoadScene("Lobby"));
    EXPECT_FALSE(script);
    EXPECT_TRUE(rootHandle);
    engine.AdvanceFrames(2);
    EXPECT_EQ(rootUpdates, 3);
    EXPECT_EQ(rootDestroys, 0);
    // Three frames have run, one before the load and two after, giving three root updates. The
    // routine has four steps because starting it already ran it up to its first co_await.
    EXPECT_EQ(routineSteps, 4);
    EXPECT_EQ(lobbyUpdates, 2);

    // The builder makes another GameBase, which also marks itself persistent. Nothing merges nodes
    // by name, so the persistent scene ends up with two roots.
    ASSERT_TRUE(scenes.LoadScene("Start"));
    EXPECT_EQ(scenes.PersistentScene().Roots().size(), 2u) << "a second root object joins the first";
}

TEST_F(SceneManagerTest, ASceneLoadedFromAStartHookReplacesTheSceneBeingWalked) {
    auto& scenes = engine.Scenes();
    scenes.Register("Logo", 0, [](Scene& scene) { scene.CreateRoot("Logo")->AddComponent<LoadOnStart>("Lobby"); });
    ASSERT_TRUE(scenes.LoadScene("Logo"));
    // Start runs inside this frame and swaps the scene during the walk. Unlike an asynchronous
    // activation, which gets an update in the same frame, the replacement waits for the next one.
    engine.AdvanceFrames(1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
    EXPECT_EQ(lobbyUpdates, 0) << "the new scene starts updating in the next frame";
    engine.AdvanceFrames(1);
    EXPECT_EQ(lobbyUpdates, 1);
}

TEST_F(SceneManagerTest, ARoutineThatUnloadsItsOwnScenePlaysOutItsStep) {
    auto& scenes = engine.Scenes();
    bool stepFinished = false;
    scenes.Register("Logo", 0,
                    [&](Scene& scene) { scene.CreateRoot("Logo")->AddComponent<DelayedLoad>(&stepFinished); });
    ASSERT_TRUE(scenes.LoadScene("Logo"));
    engine.AdvanceFrames(3);
    EXPECT_TRUE(stepFinished);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
    // Neither the finished routine nor the destruction of its owner may leave an entry behind in
    // the runner.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(SceneManagerTest, RefusesUnknownScenesNestedLoadsAndNonRootPersistence) {
    auto& scenes = engine.Scenes();
    test::LogCapture logs;
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    EXPECT_FALSE(scenes.LoadScene(42));
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    // One error for each of the three refused loads, checked before the steps below can add to the
    // log.
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);

    // Starts as true so that the later check also proves the builder ran and stored the refusal.
    bool nestedLoaded = true;
    scenes.Register("Nested", 7, [&](Scene&) { nestedLoaded = Engine::Current().Scenes().LoadScene("Lobby"); });
    ASSERT_TRUE(scenes.LoadScene("Nested"));
    EXPECT_FALSE(nestedLoaded);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Nested");

    Node* child = scenes.ActiveScene()->CreateRoot("Parent")->CreateChild("Child");
    EXPECT_FALSE(scenes.MarkPersistent(*child));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "only root nodes"));
    // The number 9 is unused, so it is the repeated name that makes Register throw.
    EXPECT_THROW(scenes.Register("Lobby", 9, [](Scene&) {}), std::logic_error);
}

}  // namespace
}  // namespace quillfen::engine
