/*
 * Drives the shared TweenManager by hand, one made-up frame at a time, and compares node
 * positions, scales, rotations and plain floats with values worked out from duration and ease.
 * Tests build tweens through Tweens, which register with that process-wide manager, then advance
 * it with the fixture's Tick. A tween's first tick shows its start value and counts no time, so
 * many tests spend one tick, often of zero length, before the steps they measure. Because the
 * manager outlives a test, the fixture kills whatever is left at the end. The easing curves are
 * checked on their own, without a manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Tweens hold references to locals of the test body, which are gone by now. Killing with false
    // skips their end values and callbacks, so nothing calls into those locals, and no tween
    // reaches the next test.
    void TearDown() override {
        TweenManager::Shared().KillAll(false);
        Tick(0.0f);
    }
    // One frame; the unscaled time defaults to the scaled one.
    void Tick(float dt, float unscaled = -1.0f) {
        // Any negative value means "not given", while 0 is a real unscaled step. The real time
        // follows the unscaled step, so it goes on while dt is 0.
        frame_.deltaTime = dt;
        frame_.unscaledDeltaTime = unscaled < 0 ? dt : unscaled;
        frame_.realTime += frame_.unscaledDeltaTime;
        ++frame_.frameCount;
        TweenManager::Shared().Tick(frame_);
    }
    // For tweens made just before the call, count ticks move them by count - 1 steps, since the
    // first one starts them.
    void Ticks(int count, float dt) {
        for (int i = 0; i < count; ++i) Tick(dt);
    }

    // Must stay above node_: members are initialised in declaration order, and node_ is created in
    // this scene.
    Scene scene_{"Test", 0};
    Node* node_ = scene_.CreateRoot("Card");
    FrameContext frame_{0, 0, 0, 0};
};

TEST_F(TweenTest, FirstFrameShowsStartAndTimeCountsFromTheNext) {
    float alpha = 0.0f;
    Tweens::Float([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    Tick(0.05f);
    EXPECT_EQ(alpha, 0.0f) << "the frame that starts a fade draws its first value";
    Tick(0.05f);
    EXPECT_NEAR(alpha, 0.25f, 1e-5f);
    // The second tick gave 0.05 / 0.2 = 0.25; three more bring the time to 0.2. The end is
    // compared exactly, so the last step must land on the target itself.
    Ticks(3, 0.05f);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TweenTest, BannerSequenceFollowsItsTimeline) {
    float alpha = 0.0f;
    node_->SetLocalPosition({-100, 320, 0});
    int closed = 0;
    auto fade = [&](float to) { return Tweens::Float([&] { return alpha; }, [&](float a) { alpha = a; }, to, 0.2f); };
    // The appended parts lie end to end: fade in 0 to 0.2, wait to 1.2, fade out to 1.4, wait to
    // 1.5, then the callback. The inserted moves take absolute times, 0 to 0.1 and 1.2 to 1.3, and
    // so overlap the fades without pushing anything back.
    Tweens::NewSequence()
        .Append(fade(1.0f))
        .AppendInterval(1.0f)
        .Append(fade(0.0f))
        .AppendInterval(0.1f)
        .AppendCallback([&] { ++closed; })
        .Insert(0.0f, Tweens::LocalMoveX(*node_, 0.0f, 0.1f))
        .Insert(1.2f, Tweens::LocalMoveX(*node_, 100.0f, 0.1f));
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 1u) << "children run on the sequence's clock";

    Tick(0.02f);  // the frame it was made in
    EXPECT_EQ(alpha, 0.0f);
    const float step = 0.05f;
    struct Check {
        int frames;
        float alpha;
        float x;
        int closed;
    };
    // Frames add up from row to row: 2, 4, 24, 26, 28 and 30 steps of 0.05 are 0.1, 0.2, 1.2, 1.3,
    // 1.4 and 1.5 s. An alpha of -1 marks a row in the middle of a fade, where the value depends
    // on the default ease and is not compared.
    for (const Check& c : std::vector<Check>{
             {2, -1, 0, 0}, {2, 1, 0, 0}, {20, 1, 0, 0}, {2, -1, 100, 0}, {2, 0, 100, 0}, {2, 0, 100, 1}}) {
        Ticks(c.frames, step);
        if (c.alpha >= 0) {
            EXPECT_NEAR(alpha, c.alpha, 1e-4f);
        }
        EXPECT_NEAR(node_->LocalPosition().x, c.x, 1e-3f);
        EXPECT_EQ(closed, c.closed) << frame_.frameCount;
    }
    EXPECT_EQ(node_->LocalPosition().y, 320.0f);
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
    Ticks(10, step);
    EXPECT_EQ(closed, 1);
}

TEST_F(TweenTest, AppendedMovesChainAndOneLongStepRunsAllInOrder) {
    std::vector<std::string> order;
    // The cast to int truncates, so "top y=1" appears only if the first move has fully arrived
    // before the callback runs, even though one 5 s step covers the whole 0.3 s.
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(*node_, {0, 1, 0}, 0.2f).OnComplete([&] { order.push_back("up"); }))
        .AppendCallback([&] { order.push_back("top y=" + std::to_string(static_cast<int>(node_->LocalPosition().y))); })
        .Append(Tweens::LocalMove(*node_, {0, 0, 0}, 0.1f).OnComplete([&] { order.push_back("down"); }))
        .AppendCallback([&] { order.push_back("done"); });
    Tick(0.0f);
    Tick(5.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "top y=1", "down", "done"}));
    EXPECT_EQ(node_->LocalPosition(), Vector3::Zero());
}

TEST_F(TweenTest, KillMidSequence) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "with complete" : "without complete");
        node_->SetLocalPosition({0, 0, 0});
        int arrived = 0, completed = 0;
        Sequence seq = Tweens::NewSequence();
        seq.Append(Tweens::LocalMove(*node_, {0, 1, 0}, 0.2f).SetEase(Ease::Linear))
            .Append(Tweens::LocalMove(*node_, {4, 0, 0}, 0.1f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++arrived; })
            .SetTarget(*node_)
            .OnComplete([&] { ++completed; });
        // One starting tick and two of 0.05 s make 0.1 of the first move's 0.2 s, hence y = 0.5.
        // The kill then counts 1: the sequence is one tween, and its moves on the same node are
        // not counted beside it.
        Ticks(3, 0.05f);
        EXPECT_NEAR(node_->LocalPosition().y, 0.5f, 1e-5f);
        EXPECT_EQ(TweenManager::Shared().KillTarget(*node_, complete), 1);
        EXPECT_FALSE(seq.IsActive());
        Ticks(10, 0.05f);
        if (complete) {  // NOLINT
            EXPECT_EQ(node_->LocalPosition(), (Vector3{4, 0, 0}));
        } else {
            EXPECT_NEAR(node_->LocalPosition().y, 0.5f, 1e-5f) << "a killed flight stops where it is";
        }
        // Killing with complete runs the rest at once, so the node ends where the second move ends
        // and both callbacks have come once. The ten ticks before this outlast the 0.2 s that were
        // left, which shows that nothing fires later or twice.
        EXPECT_EQ(arrived, complete ? 1 : 0);
        EXPECT_EQ(completed, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSafely) {
    Node* other = scene_.CreateRoot("Other");
    int completed = 0, reached = 0;
    Tweens::Scale(*node_, 2.0f, 0.5f).OnComplete([&] { ++completed; });
    // A sequence not tied to the node: the node's child is skipped, the rest goes on.
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(*node_, {1, 0, 0}, 0.2f))
        .Insert(0.0f, Tweens::LocalMove(*other, {0, 3, 0}, 0.3f))
        .AppendCallback([&] { ++reached; });
    // A sequence whose target is the node ends with it.
    Tweens::NewSequence().AppendInterval(0.2f).AppendCallback([&] { ++completed; }).SetTarget(*node_);
    Ticks(2, 0.05f);
    node_->Destroy();
    DestroyQueue::Flush();
    // With the step counted before, this makes 0.55 s, longer than the 0.5 s scale, so completed
    // would have risen had that tween outlived its node.
    Ticks(10, 0.05f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(other->LocalPosition(), (Vector3{0, 3, 0}));
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Node* menu = scene_.CreateRoot("Menu");
    Tweens::LocalMoveX(*node_, 1.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(*menu, 1.0f, 0.2f).SetEase(Ease::Linear).SetUnscaledTime();
    // The first of these ticks starts both tweens, the other two give the menu 0.1 of 0.2 s. The
    // node's tween has also started, at zero scaled time, so the later 0.15 s counts in full: 0.15
    // / 0.2 = 0.75.
    Tick(0.0f, 0.05f);
    Tick(0.0f, 0.05f);
    Tick(0.0f, 0.05f);
    EXPECT_EQ(node_->LocalPosition().x, 0.0f);
    EXPECT_NEAR(menu->LocalPosition().x, 0.5f, 1e-5f);
    Tick(0.15f, 0.1f);  // time scale 1.5
    EXPECT_NEAR(node_->LocalPosition().x, 0.75f, 1e-5f);
    EXPECT_EQ(menu->LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, KillTargetStopsOnlyThatTargetsTweens) {
    Node* other = scene_.CreateRoot("Other");
    float alpha = 0.0f;
    int group = 0;
    Tweens::Scale(*node_, 0.9f, 0.1f);
    Tweens::LocalMoveX(*node_, 5.0f, 0.1f);
    // A target is matched by address, so a plain int can stand for a group of tweens that have no
    // node.
    Tweens::Float([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.1f).SetTarget(&group);
    Tweens::Scale(*other, 0.9f, 0.1f);
    Tick(0.0f);
    Tick(0.05f);
    const Vector3 scaleAtKill = node_->LocalScale();
    EXPECT_EQ(TweenManager::Shared().KillTarget(*node_), 2);
    EXPECT_EQ(TweenManager::Shared().KillTarget(&group), 1);
    // Null matches nothing, although the tween on the other node still runs here.
    EXPECT_EQ(TweenManager::Shared().KillTarget(nullptr), 0);
    Ticks(4, 0.05f);
    EXPECT_EQ(node_->LocalScale(), scaleAtKill);
    EXPECT_EQ(other->LocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float x;
    };
    // Linear 0 -> 1 over 0.2 s per pass; `at` counts from the first counted frame.
    for (const Case& c : std::vector<Case>{{LoopType::Restart, 3, 0.3f, 0.5f},
                                           {LoopType::Restart, 3, 0.6f, 1.0f},
                                           {LoopType::Yoyo, 2, 0.3f, 0.5f},
                                           {LoopType::Yoyo, 2, 0.35f, 0.25f},
                                           {LoopType::Yoyo, 2, 1.0f, 0.0f},
                                           {LoopType::Yoyo, -1, 0.5f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.loops) + " loops at " + std::to_string(c.at));
        node_->SetLocalPosition({0, 0, 0});
        int completed = 0;
        Tween t =
            Tweens::LocalMoveX(*node_, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completed;
            });
        Tick(0.0f);
        Tick(c.at);
        EXPECT_NEAR(node_->LocalPosition().x, c.x, 1e-4f);
        EXPECT_EQ(completed, c.loops > 0 && c.at >= 0.2f * c.loops ? 1 : 0);
        // Unfinished cases would go on moving the same node during the next one, and their
        // callback refers to this round's completed.
        t.Kill();
    }
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheTweenGoesOn) {
    test::LogCapture logs;
    int completed = 0;
    Tweens::LocalMoveX(*node_, 1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("update boom"); }).OnComplete([&] {
        ++completed;
        throw std::runtime_error("complete boom");
    });
    Tweens::NewSequence()
        .AppendCallback([] { throw std::runtime_error("step boom"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { ++completed; });
    // A setter that throws ends its own tween only.
    int sets = 0;
    Tweens::Float([] { return 0.0f; },
                  [&](float) {
                      ++sets;
                      throw std::runtime_error("setter boom");
                  },
                  1.0f, 0.1f);
    Ticks(5, 0.05f);
    EXPECT_EQ(node_->LocalPosition().x, 1.0f);
    // One comes from OnComplete, which counts before it throws, and one from the sequence's last
    // callback, reached although its first threw.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "update boom"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "complete boom"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "step boom"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "setter boom"));
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsOnItsStart) {
    node_->SetLocalPosition({10, 20, 0});
    XorShift128 random(7);
    // The shake takes the generator by pointer, so random has to outlive it; the fixed seed makes
    // the path repeatable.
    Tweens::ShakePosition(*node_, 0.5f, {.strength = {3, 2, 0}, .vibrato = 20, .random = &random});
    Tick(0.0f);
    bool moved = false;
    // 14 steps of 0.033 are 0.462 s, so every sample falls inside the 0.5 s shake; the 0.1 s tick
    // afterwards passes its end. The moved flag keeps a shake that does nothing from passing.
    for (int i = 0; i < 14; ++i) {
        Tick(0.033f);
        const Vector3 p = node_->LocalPosition();
        moved = moved || p != Vector3{10, 20, 0};
        EXPECT_LE(std::abs(p.x - 10), 3.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 20), 2.0f + 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
    }
    Tick(0.1f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(node_->LocalPosition(), (Vector3{10, 20, 0}));
}

TEST_F(TweenTest, SequenceRefusesChangesOnceItRuns) {
    test::LogCapture logs;
    Sequence seq = Tweens::NewSequence();
    seq.AppendInterval(0.5f);
    Tick(0.0f);
    Tick(0.1f);
    seq.AppendInterval(1.0f);
    EXPECT_EQ(seq.Duration(), 0.5f);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "already runs"));
}

TEST_F(TweenTest, LocalRotateTurnsTheShortestWayAndLandsExactly) {
    node_->SetLocalRotation(Quaternion::Euler(0, 350, 0));
    Tweens::LocalRotate(*node_, Vector3{0, 10, 0}, 0.2f).SetEase(Ease::Linear);
    Tick(0.0f);
    // From 350 to 10 degrees is 20 through 0, so half-way is no rotation; the long way round would
    // be at 180.
    Tick(0.1f);
    EXPECT_NEAR(Quaternion::Angle(node_->LocalRotation(), Quaternion::Identity()), 0.0f, 0.05f) << "through 0, not 180";
    Tick(0.1f);
    EXPECT_EQ(node_->LocalRotation(), Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenTest, SharedManagerRunsInTheTweensPhase) {
    TweenManager::Install();
    TweenManager::Install();  // once only
    Tweens::LocalMoveX(*node_, 1.0f, 0.1f);
    const FrameContext frame{0.05f, 0.05f, 0.0, 1};
    // The frame is the same one three times, so progress comes from the phase being run: one start
    // and two steps of 0.05 make the 0.1 s.
    for (int i = 0; i < 3; ++i) {
        FrameTasks::Run(FramePhase::Update, frame);
        FrameTasks::Run(FramePhase::Tweens, frame);
    }
    TweenManager::Uninstall();
    EXPECT_EQ(node_->LocalPosition().x, 1.0f);
}

TEST(Easing, EndsAreExactAndCurvesHaveTheirShape) {
    // Covers all the eases only while InOutElastic is the last enumerator and the values run on
    // from 0 without gaps.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    }
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InCubic, 0.5f), 0.125f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f) << "back pulls back first";
    // Eased values may leave the range 0 to 1, so a setter driven by a back or elastic ease must
    // accept values past its end points.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f) << "and overshoots at the end";
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
}  // namespace quillfen::engine
