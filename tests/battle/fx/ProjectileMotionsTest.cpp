/*
 * Steps the projectile motions by hand in 33 ms ticks and checks when they pulse, arrive and
 * finish, and where the view is by then. A motion writes to a logic transform, calls onArrive from
 * inside Tick, and reports completion through IsDone. The straight motion also needs LateTick
 * after Tick, since its collision reports come from there. Handlers may change the running motion
 * by finishing it, giving it a new target or switching its shape off. The last part covers the
 * callback list these handlers are kept in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/fx/projectiles/DelayProjectileMotion.h"
#include "battle/fx/projectiles/ElasticProjectileMotion.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "support/FxFakes.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using test::FakeLogicTransform;

// Milliseconds per tick. The expected step numbers in the tables below are worked out for 33 and
// change with it.
constexpr int kStep = 33;

// The caller must keep the result: motions do not own their transforms, and one that is dropped
// counts as lost.
std::shared_ptr<FakeLogicTransform> TransformAt(engine::Vector3 at) {
    auto t = std::make_shared<FakeLogicTransform>();
    t->position = at;
    return t;
}

// Ticks like the projectile system: until done, at most `limit` steps; returns the finishing step.
int RunUntilDone(ProjectileMotion& motion, int limit) {
    for (int step = 1; step <= limit; ++step) {
        motion.Tick(kStep);
        if (motion.IsDone()) return step;
    }
    // Steps count from 1, so -1 cannot be mistaken for a finishing step.
    return -1;
}

// ---- delay ----

struct DelayCase {
    int firstDelay;
    int interval;
    int count;
    // Steps, counted from 1, in which onArrive is expected.
    std::vector<int> pulseSteps;
    // The value of waitedMs as the handler sees it, with the delay just served already taken off.
    std::vector<int> waitedAfter;
    // One step after the last pulse: a motion that has given its pulses ends in the tick that
    // follows.
    int finishStep;
};

class DelayProjectileMotionTiming : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayProjectileMotionTiming, PulsesAndFinish) {
    const DelayCase& c = GetParam();
    DelayProjectileMotion motion;
    motion.firstDelayMs = c.firstDelay;
    motion.intervalMs = c.interval;
    motion.pulseCount = c.count;
    // Declared outside the loop because the handler reads it by reference to note the step it runs
    // in.
    int step = 0;
    std::vector<int> pulses, waited;
    motion.onArrive += [&] {
        pulses.push_back(step);
        waited.push_back(motion.waitedMs);
    };
    int finish = -1;
    for (step = 1; step <= 200 && finish < 0; ++step) {
        motion.Tick(kStep);
        if (motion.IsDone()) finish = step;
    }
    EXPECT_EQ(pulses, c.pulseSteps);
    EXPECT_EQ(waited, c.waitedAfter);
    EXPECT_EQ(finish, c.finishStep);
}

// First row: 31 steps make 1023 ms, and taking off 1000 leaves 23; 30 more make 1013 and leave 13,
// then 1003 and 3. The remainder is carried over, so the pulses do not drift. In the third row 56
// ms are left after a 10 ms interval, yet there is still one pulse per tick. The fourth row shows
// that a count of 0 pulses once.
INSTANTIATE_TEST_SUITE_P(Table, DelayProjectileMotionTiming,
                         ::testing::Values(DelayCase{1000, 1000, 3, {31, 61, 91}, {23, 13, 3}, 92},
                                           DelayCase{100, 100, 2, {4, 7}, {32, 31}, 8},
                                           DelayCase{0, 10, 3, {1, 2, 3}, {33, 56, 79}, 4},
                                           DelayCase{500, 200, 0, {16}, {28}, 17},
                                           DelayCase{0, 0, 1, {1}, {33}, 2}));  // the bare constructor

TEST(DelayProjectileMotion, HandlerMayStopItEarly) {
    DelayProjectileMotion motion;
    motion.pulseCount = 5;
    int pulses = 0;
    motion.onArrive += [&] {
        // With both delays at 0 there is a pulse in each tick. Finishing inside the second takes
        // effect in that same step, and the three pulses left over are dropped.
        if (++pulses == 2) motion.Finish();
    };
    EXPECT_EQ(RunUntilDone(motion, 20), 2);
    EXPECT_EQ(pulses, 2);
}

// ---- straight collider ----

struct StraightCase {
    float distance;
    float speed;
    int linger;
    // -1 when the motion ends without arriving.
    int arriveStep;
    // The view's z at arrival. It may exceed the distance, because the last step is not cut short.
    float flown;
    int finishStep;
};

class StraightTiming : public ::testing::TestWithParam<StraightCase> {};

TEST_P(StraightTiming, ArrivalAndLinger) {
    const StraightCase& c = GetParam();
    StraightColliderProjectileMotion motion;
    auto view = TransformAt({});
    motion.logicTransform = view;
    motion.direction = {0, 0, 1};
    motion.distance = c.distance;
    motion.speed = c.speed;
    motion.lingerMs = c.linger;
    int step = 0, arrivedAt = -1, arrivals = 0;
    float flownAtArrival = 0;
    motion.onArrive += [&] {
        arrivedAt = step;
        ++arrivals;
        // The shot starts at the origin and flies along z, so z is the length flown.
        flownAtArrival = view->position.z;
    };
    int finish = -1;
    for (step = 1; step <= 100 && finish < 0; ++step) {
        motion.Tick(kStep);
        if (motion.IsDone()) finish = step;
    }
    EXPECT_EQ(arrivals, c.arriveStep > 0 ? 1 : 0);
    EXPECT_EQ(arrivedAt, c.arriveStep);
    EXPECT_NEAR(flownAtArrival, c.flown, 1e-4f);
    EXPECT_EQ(finish, c.finishStep);
    EXPECT_EQ(view->rotationWrites, 0);  // the rotation stays the caster's
}

// At speed 16 a step covers 0.528: 11 steps give 5.808, and the 12th gives 6.336 and passes 6. The
// linger counts from the step after arrival, so 300 ms need 10 more steps (330 ms) and end in step
// 22. A linger of 0 still ends one step later, in 13. With distance 0 there is no arrival, and the
// linger runs from the first step: 132 ms in step 4.
INSTANTIATE_TEST_SUITE_P(Launchers, StraightTiming,
                         ::testing::Values(StraightCase{6.0f, 16.0f, 300, 12, 6.336f, 22},
                                           StraightCase{3.5f, 6.0f, 1000, 18, 3.564f, 49},
                                           StraightCase{6.0f, 16.0f, 0, 12, 6.336f, 13},
                                           StraightCase{0.0f, 16.0f, 100, -1, 0.0f, 4}));

class StraightSweep : public ::testing::Test {
protected:
    void SetUp() override {
        view = TransformAt({});
        motion.logicTransform = view;
        // The roles go in as the third argument; the sweep takes its possible targets from them.
        motion.AttachToBattle({}, {}, roles);
        motion.direction = {0, 0, 1};
        motion.distance = 6;
        motion.speed = 16;
        motion.lingerMs = 300;
        shape = std::make_shared<VCollisionSphere>();
        shape->enable = true;
        motion.collisionShape = shape;
        motion.onCollide += [this](const std::shared_ptr<ICollisionRole>& touched) { hits.push_back(touched.get()); };
    }
    // Puts a role with an enabled sphere into the battle. The radius is in thousandths of a unit,
    // so the default of 500 reaches 0.5. The returned pointer is needed to compare with hits,
    // which holds raw pointers.
    std::shared_ptr<test::FakeRole> RoleAt(engine::Vector3 at, bool player, std::int32_t radius = 500) {
        auto body = std::make_shared<VCollisionSphere>();
        body->SetRadius(radius);
        body->UpdateTransform(VInt3::FromVector3(at), VInt3::forward);
        body->enable = true;
        auto role = std::make_shared<test::FakeRole>(body);
        (player ? roles->players : roles->monsters).push_back(role);
        return role;
    }
    // The order matters: Tick moves the shot and may call onArrive, then LateTick tests the new
    // place against the roles.
    void Step() {
        motion.Tick(kStep);
        motion.LateTick();
    }

    StraightColliderProjectileMotion motion;
    std::shared_ptr<FakeLogicTransform> view;
    std::shared_ptr<VCollisionSphere> shape;
    std::shared_ptr<test::FakeBattleRoles> roles = std::make_shared<test::FakeBattleRoles>();
    std::vector<ICollisionRole*> hits;
};

TEST_F(StraightSweep, ReportsEveryStepPlayersFirst) {
    // The monster is added first and still reported second, so the order comes from the sweep and
    // not from the setup. A role already hit is reported again in the next step; a handler that
    // wants one hit per role has to filter.
    auto monster = RoleAt({0, 0, 1.2f}, false);
    auto player = RoleAt({0, 0, 1.0f}, true);
    for (int i = 0; i < 3; ++i) Step();  // the shot is at 0.528, 1.056, 1.584
    const std::vector<ICollisionRole*> expected = {player.get(),  monster.get(), player.get(),
                                                   monster.get(), player.get(),  monster.get()};
    EXPECT_EQ(hits, expected);
}

TEST_F(StraightSweep, DisabledBodyIsNotReported) {
    // Step 1 puts the shot at 0.528, almost on the role's centre, so the disabled body is what
    // keeps hits empty.
    auto role = RoleAt({0, 0, 0.5f}, true);
    role->body->enable = false;
    Step();
    EXPECT_TRUE(hits.empty());
}

TEST_F(StraightSweep, ArrivalHandlerSwitchingTheShapeOffEndsReports) {
    // Shot and role reach 0.1 each, 0.2 together. In step 11 the shot is at 5.808, 0.492 away; in
    // step 12 it is at 6.336, 0.036 away. The arrival handler runs in that step's Tick, before the
    // sweep that would have reported the role.
    shape->SetRadius(100);
    auto role = RoleAt({0, 0, 6.3f}, false, 100);  // only the last step reaches it
    motion.onArrive += [this] { shape->enable = false; };
    // Step 21 is the last one before the linger ends in 22, so the motion is still running without
    // reports.
    for (int i = 0; i < 21; ++i) Step();
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(motion.IsDone());
    EXPECT_NEAR(view->position.z, 6.336f, 1e-4f);
}

TEST_F(StraightSweep, DisabledShapeIsNotMovedButTheViewIs) {
    shape->enable = false;
    Step();
    EXPECT_EQ(shape->RawWorldPos(), VInt3::zero);
    EXPECT_NEAR(view->position.z, 0.528f, 1e-5f);
    shape->enable = true;
    Step();
    // Once enabled, the shape takes the view's current place, two steps of 0.528 in thousandths,
    // and not one step from where it was left.
    EXPECT_EQ(shape->RawWorldPos(), VInt3(0, 0, 1056));
}

TEST_F(StraightSweep, FinishedInItsTickReportsNothingInTheLateStep) {
    RoleAt({0, 0, 0}, true);
    // No distance and no linger end the motion in its first tick. The role stands right on the
    // shot, so it would be reported if a finished motion still swept.
    motion.distance = 0;
    motion.lingerMs = 0;
    motion.Tick(kStep);
    ASSERT_TRUE(motion.IsDone());
    motion.LateTick();
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(motion.onArrive.size(), 0u);
}

TEST_F(StraightSweep, RolesOutliveNothing) {
    // The battle world may be gone before the shot ends.
    roles.reset();
    motion.AttachToBattle({}, {}, {});
    Step();
    EXPECT_TRUE(hits.empty());
}

// ---- range ----

class RangeFlight : public ::testing::Test {
protected:
    // The transforms stay owned by the fixture, since the motion refers to its target weakly. The
    // handler notes the view's place at arrival, before later ticks can change anything.
    void Launch(engine::Vector3 from, engine::Vector3 targetAt, float speed) {
        view = TransformAt(from);
        target = TransformAt(targetAt);
        motion.logicTransform = view;
        motion.SetTarget(target);
        motion.SetSpeed(speed);
        motion.onArrive += [this] {
            ++arrivals;
            arrivedAt = view->position;
        };
    }
    RangeProjectileMotion motion;
    std::shared_ptr<FakeLogicTransform> view;
    std::shared_ptr<FakeLogicTransform> target;
    int arrivals = 0;
    engine::Vector3 arrivedAt{};
};

TEST_F(RangeFlight, WithoutTargetFinishesQuietly) {
    view = TransformAt({});
    motion.logicTransform = view;
    motion.Tick(kStep);
    EXPECT_TRUE(motion.IsDone());
    EXPECT_EQ(view->positionWrites, 0);
}

TEST_F(RangeFlight, ArrivalIsOnTheGroundPlane) {
    struct Case {
        engine::Vector3 target;
        bool arrives;
    };
    // Height is left out: targets 0.3 away on the ground arrive whether they lie below or far
    // above. 0.3 is near enough and 0.31 is not. An arriving tick does not move the view, hence no
    // position write.
    const Case cases[] = {{{0.3f, -0.5f, 0}, true}, {{0.3f, 5.0f, 0}, true}, {{0, 0, 0.31f}, false}};
    for (const Case& c : cases) {
        RangeProjectileMotion m;
        auto v = TransformAt({});
        auto t = TransformAt(c.target);
        m.logicTransform = v;
        m.SetTarget(t);
        m.SetSpeed(9);
        int arrived = 0;
        m.onArrive += [&] { ++arrived; };
        m.Tick(kStep);
        EXPECT_EQ(arrived, c.arrives ? 1 : 0);
        EXPECT_EQ(m.IsDone(), c.arrives);
        EXPECT_EQ(v->positionWrites > 0, !c.arrives);
    }
}

TEST_F(RangeFlight, WorkedArc) {
    Launch({0, 0.5f, 0}, {5, 0, 0}, 9);
    motion.Tick(kStep);
    EXPECT_EQ(motion.elapsedMs, 33);
    // The time is taken before the move: 5 units at speed 9 need 0.5556 s, so 556 ms. The target's
    // aim point lies 0.5 above its position, level with the start.
    EXPECT_EQ(motion.remainingMs, 556);
    EXPECT_EQ(motion.flightMs, 556);
    // One step at full speed, 9 times 0.033, with the rise of the arc added on top in y.
    EXPECT_NEAR(view->position.x, 0.297f, 1e-5f);
    EXPECT_NEAR(view->position.y - 0.5f, 0.2163f, 1e-4f);
    float peak = view->position.y;
    int ticks = 1;
    while (!motion.IsDone() && ticks < 100) {
        motion.Tick(kStep);
        ++ticks;
        peak = std::max(peak, view->position.y);
    }
    // Seventeen ticks move the shot; the 18th finds 0.22 left on the ground, within 0.3, and
    // arrives. By then 18 times 33, or 594 ms, have been counted.
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(peak - 0.5f, 0.79f, 0.01f);
    EXPECT_NEAR(5.0f - arrivedAt.x, 0.22f, 0.01f);
    EXPECT_NEAR(arrivedAt.y - 0.5f, 0.07f, 0.01f);
    EXPECT_EQ(motion.elapsedMs, 0);  // zeroed by Finish, after the handler saw 594
}

TEST_F(RangeFlight, FloorsAtAimHeightWithTwoWrites) {
    Launch({0, 0, 0}, {5, 3, 0}, 9);
    motion.Tick(kStep);
    // The target at height 3 has its aim point at 3.5. The shot starts far below, so a first write
    // moves it and a second lifts it to exactly that height.
    EXPECT_EQ(view->position.y, 3.5f);
    EXPECT_EQ(view->positionWrites, 2);
    EXPECT_LT(view->previous.y, 3.5f);
}

TEST_F(RangeFlight, ShortStepKeepsFacing) {
    Launch({0, 0.5f, 0}, {5, 0, 0}, 3);
    // Without the arc the step is its ground length alone: 0.099 leaves the facing as it was,
    // while 0.297 at speed 9 turns the view.
    motion.arcSpeed = 0;
    motion.Tick(kStep);  // 0.099 units
    EXPECT_EQ(view->rotationWrites, 0);
    motion.SetSpeed(9);
    motion.Tick(kStep);
    EXPECT_EQ(view->rotationWrites, 1);
}

TEST_F(RangeFlight, RetargetAndLostTarget) {
    Launch({0, 0.5f, 0}, {5, 0, 0}, 9);
    motion.Tick(kStep);
    auto other = TransformAt({0, 0, -5});
    motion.SetTarget(other);
    const float x = view->position.x;
    motion.Tick(kStep);
    EXPECT_LT(view->position.z, 0.0f);
    EXPECT_LT(view->position.x, x);
    // A new target changes the direction but does not restart the clock: elapsed time goes on from
    // 33 to 66, and flightMs keeps the value of the first leg.
    EXPECT_EQ(motion.elapsedMs, 66);
    EXPECT_EQ(motion.flightMs, 556);
    // The target's role went away mid-flight: the shot ends without a hit.
    other.reset();
    motion.Tick(kStep);
    EXPECT_TRUE(motion.IsDone());
    EXPECT_EQ(arrivals, 0);
}

// ---- elastic ----

TEST(ElasticProjectileMotion, WithoutTargetArrivesEveryTick) {
    ElasticProjectileMotion motion;
    auto view = TransformAt({});
    motion.logicTransform = view;
    int arrivals = 0;
    motion.onArrive += [&] { ++arrivals; };
    motion.Tick(kStep);
    motion.Tick(kStep);
    // Unlike the range motion, this one does not end by itself when there is no target. It reports
    // an arrival in each tick and leaves the decision to the handler.
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(motion.IsDone());
    EXPECT_EQ(motion.elapsedMs, 66);
    EXPECT_EQ(view->positionWrites, 0);
}

TEST(ElasticProjectileMotion, ArrivesWithinPointTwo) {
    for (const auto& [x, arrives] : {std::pair{0.2f, true}, std::pair{0.25f, false}}) {
        ElasticProjectileMotion motion;
        auto view = TransformAt({});
        // At height -0.5 the aim point is level with the view, so x alone is the distance: 0.2
        // arrives and 0.25 does not.
        auto target = TransformAt({x, -0.5f, 0});
        motion.logicTransform = view;
        motion.SetTarget(target);
        motion.SetSpeed(5);
        int arrivals = 0;
        motion.onArrive += [&] { ++arrivals; };
        motion.Tick(kStep);
        EXPECT_EQ(arrivals, arrives ? 1 : 0) << x;
        EXPECT_FALSE(motion.IsDone());
    }
}

TEST(ElasticProjectileMotion, WorkedLegThenLevelBounce) {
    ElasticProjectileMotion motion;
    auto view = TransformAt({0, 0.5f, 0});
    auto first = TransformAt({5, 0, 0});
    auto second = TransformAt({5, 0, 4});
    motion.logicTransform = view;
    motion.SetTarget(first);
    motion.SetSpeed(5);
    int arrivals = 0, arrivalTick = 0, tick = 0;
    float peak = 0;
    motion.onArrive += [&] {
        if (++arrivals == 1) {
            arrivalTick = tick;
            // 35 ticks of 33 ms, more than the 1000 ms of flightMs, which is the straight distance
            // of 5 at speed 5.
            EXPECT_EQ(motion.elapsedMs, 1155);
            EXPECT_NEAR(view->position.y, 0.5f, 1e-6f);
            // The bounce: a new target set from within the arrival keeps the motion going, and the
            // next arrival ends it through Finish.
            motion.SetTarget(second);
        } else {
            motion.Finish();
        }
    };
    motion.Tick(kStep);
    tick = 1;
    EXPECT_EQ(motion.remainingMs, 1000);
    EXPECT_EQ(motion.flightMs, 1000);
    EXPECT_NEAR(view->position.x, 0.165f, 1e-5f);
    EXPECT_NEAR(view->position.y - 0.5f, 0.2452f, 1e-4f);
    while (arrivals == 0 && tick < 100) {
        ++tick;
        motion.Tick(kStep);
        peak = std::max(peak, view->position.y);
    }
    EXPECT_EQ(arrivalTick, 35);
    EXPECT_NEAR(peak - 0.5f, 1.52f, 0.01f);
    // The second leg flies level at the aim height.
    while (!motion.IsDone() && tick < 200) {
        ++tick;
        motion.Tick(kStep);
        EXPECT_EQ(view->position.y, 0.5f);
    }
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

TEST(MulticastCallback, RunsInOrderAndSurvivesAThrowingHandler) {
    test::LogCapture logs;
    MulticastCallback<> callback;
    std::vector<int> order;
    callback += [&] { order.push_back(1); };
    callback += [&] { throw std::runtime_error("boom"); };
    // Runs although the handler before it threw: the error is logged and the call goes on with the
    // rest of the list.
    callback += [&] {
        order.push_back(3);
        callback += [&] { order.push_back(4); };  // first called by the next invocation
    };
    callback.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    callback.Invoke();
    // The second call runs the 4 added during the first one and adds another for a third call, so
    // the list grows by one with each Invoke.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1, 3, 4}));
}

TEST(ElasticProjectileMotion, NewTargetAtHandArrivesAgainAtOnce) {
    ElasticProjectileMotion motion;
    auto view = std::make_shared<FakeLogicTransform>();
    auto first = std::make_shared<FakeLogicTransform>();
    auto near = std::make_shared<FakeLogicTransform>();
    first->position = {0.1f, -0.5f, 0};
    // With the aim point 0.5 above the target this is 0.141 away, within 0.2. The second target is
    // therefore reached in the next tick without the view moving, one arrival per tick.
    near->position = {-0.1f, -0.5f, 0.1f};
    motion.logicTransform = view;
    motion.SetTarget(first);
    motion.SetSpeed(5);
    int arrivals = 0;
    motion.onArrive += [&] {
        if (++arrivals == 1) motion.SetTarget(near);
    };
    motion.Tick(kStep);
    motion.Tick(kStep);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(view->positionWrites, 0);
}

}  // namespace
}  // namespace quillfen
