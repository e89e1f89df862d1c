/*
 * Checks a state machine whose state objects are shared by all owners, so anything a state must
 * remember lives in the owner. Each step runs the global state first and then the current one;
 * messages go the other way, to the current state first and to the global one only if it was not
 * consumed. The test states write their calls into the trace of the unit, and comparing traces
 * fixes both which hooks run and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventIds.h"
#include "core/SingletonState.h"
#include "core/StateMachine.h"

namespace quillfen {
namespace {

struct Unit;

// A unit keeps what its states must remember; the states keep nothing.
struct Unit {
    Unit() : machine(*this) {}
    std::string name;
    std::vector<std::string> trace;
    int health = 10;
    int idleSteps = 0;
    StateMachine<Unit> machine;
};

// Self is the concrete state, which gives each derived class its own shared instance rather than
// one for the whole template.
template <class Self>
class TracedState : public SingletonState<Unit, Self> {
public:
    void Enter(Unit& u) override { u.trace.push_back("enter " + Name()); }
    void Exit(Unit& u) override { u.trace.push_back("exit " + Name()); }
    void Execute(Unit& u, int) override { u.trace.push_back("execute " + Name()); }

protected:
    virtual std::string Name() const = 0;
};

class IdleState : public TracedState<IdleState> {
public:
    void Execute(Unit& u, int ms) override {
        // Keeps the trace entry of the base; the counter goes into the unit because this object
        // serves other units too.
        TracedState::Execute(u, ms);
        ++u.idleSteps;
    }
    bool OnMessage(Unit& u, const Telegram& t) override {
        u.trace.push_back("idle hears " + std::to_string(t.message));
        // Returning false passes the message on to the global state.
        return t.message == EventIds::ActionDone;
    }

protected:
    std::string Name() const override { return "idle"; }
};

class DeadState : public TracedState<DeadState> {
protected:
    std::string Name() const override { return "dead"; }
};

// Sends a unit without health to the dead state, before the current state runs.
class GlobalState : public TracedState<GlobalState> {
public:
    void Execute(Unit& u, int) override {
        u.trace.push_back("execute global");
        // Without the IsInState check a unit with no health would leave and enter the dead state
        // again on each tick.
        if (u.health <= 0 && !u.machine.IsInState<DeadState>()) u.machine.ChangeState(&DeadState::Instance());
    }
    bool OnMessage(Unit& u, const Telegram& t) override {
        u.trace.push_back("global hears " + std::to_string(t.message));
        return true;
    }

protected:
    std::string Name() const override { return "global"; }
};

using Trace = std::vector<std::string>;

TEST(StateMachine, ChangesTrackPreviousStateAndReenterTheCurrentOne) {
    Unit u;
    // With no current state there is nothing to exit, so only the enter hook runs and the previous
    // state stays null.
    u.machine.ChangeState(&IdleState::Instance());
    EXPECT_EQ(u.trace, (Trace{"enter idle"}));
    EXPECT_EQ(u.machine.GetPreviousState(), nullptr);

    u.trace.clear();
    // Changing to the state already active is not skipped: it exits, enters and becomes its own
    // previous state.
    u.machine.ChangeState(&IdleState::Instance());
    EXPECT_EQ(u.trace, (Trace{"exit idle", "enter idle"}));
    EXPECT_EQ(u.machine.GetPreviousState(), &IdleState::Instance());

    u.trace.clear();
    // Null is a valid target. It exits the current state and leaves the machine without one.
    u.machine.ChangeState(nullptr);
    EXPECT_EQ(u.trace, (Trace{"exit idle"}));
    EXPECT_EQ(u.machine.GetCurrentState(), nullptr);
}

TEST(StateMachine, SettingThePreviousStateRunsNothingAndTheNextChangeOverwritesIt) {
    Unit u;
    u.machine.ChangeState(&IdleState::Instance());
    u.trace.clear();
    u.machine.SetPreviousState(&DeadState::Instance());
    EXPECT_EQ(u.machine.GetPreviousState(), &DeadState::Instance());
    EXPECT_TRUE(u.trace.empty()) << "recording a state neither exits nor enters it";

    // The change records the state being left, idle, and so replaces the dead state set by hand
    // above.
    u.machine.ChangeState(&DeadState::Instance());
    EXPECT_EQ(u.trace, (Trace{"exit idle", "enter dead"})) << "the current state is the one left";
    EXPECT_EQ(u.machine.GetPreviousState(), &IdleState::Instance());
}

TEST(StateMachine, AChangeMadeByTheGlobalStateRunsInTheSameStep) {
    Unit u;
    EXPECT_EQ(u.machine.GetGlobalState(), nullptr);
    u.machine.SetGlobalState(&GlobalState::Instance());
    EXPECT_EQ(u.machine.GetGlobalState(), &GlobalState::Instance());
    EXPECT_TRUE(u.trace.empty()) << "a global state is set, never entered";
    u.machine.ChangeState(&IdleState::Instance());
    u.trace.clear();
    u.machine.Tick(33);
    EXPECT_EQ(u.trace, (Trace{"execute global", "execute idle"}));

    u.trace.clear();
    u.health = 0;
    u.machine.Tick(33);
    // The current state has to be read after the global one has run. If it were read before, idle
    // would execute once more after its own exit.
    EXPECT_EQ(u.trace, (Trace{"execute global", "exit idle", "enter dead", "execute dead"}));
    EXPECT_EQ(u.machine.GetPreviousState(), &IdleState::Instance());
    EXPECT_TRUE(u.machine.IsInState<DeadState>());
}

TEST(StateMachine, OwnersShareStateObjectsButNotTheirValues) {
    Unit first, second;
    first.machine.ChangeState(&IdleState::Instance());
    second.machine.ChangeState(&IdleState::Instance());
    // Both machines hold the same object, which is why the step counts below must differ by unit.
    EXPECT_EQ(first.machine.GetCurrentState(), second.machine.GetCurrentState());
    first.machine.Tick(33);
    first.machine.Tick(33);
    EXPECT_EQ(first.idleSteps, 2);
    EXPECT_EQ(second.idleSteps, 0);
}

TEST(StateMachine, MessagesGoToTheCurrentStateThenTheGlobalOne) {
    Unit u;
    const Telegram done{1, 1, EventIds::ActionDone, {}};
    const Telegram over{-1, -1, EventIds::BattleOver, {}};
    EXPECT_FALSE(u.machine.HandleMessage(done)) << "no states: not consumed";

    u.machine.SetGlobalState(&GlobalState::Instance());
    u.trace.clear();
    EXPECT_TRUE(u.machine.HandleMessage(over)) << "no current state: the global state answers";

    u.machine.ChangeState(&IdleState::Instance());
    u.trace.clear();
    EXPECT_TRUE(u.machine.HandleMessage(done));
    // Idle consumed the message, so the global state did not hear it.
    EXPECT_EQ(u.trace, (Trace{"idle hears 10004"}));
    u.trace.clear();
    EXPECT_TRUE(u.machine.HandleMessage(over));
    // Idle hears the message but returns false, so it goes on to the global state, whose answer is
    // the result.
    EXPECT_EQ(u.trace, (Trace{"idle hears 10005", "global hears 10005"}));

    Unit onlyCurrent;
    onlyCurrent.machine.ChangeState(&IdleState::Instance());
    EXPECT_FALSE(onlyCurrent.machine.HandleMessage(over)) << "no global state: not consumed";
}

TEST(StateMachine, WithOnlyAGlobalStateTickRunsIt) {
    Unit u;
    u.machine.SetGlobalState(&GlobalState::Instance());
    u.machine.Tick(33);
    EXPECT_EQ(u.trace, (Trace{"execute global"}));
    // Frame updates are separate from ticks: this leaves the trace at the one entry made by Tick.
    u.machine.FrameUpdate(0.016f);  // the default FrameExecute does nothing
    EXPECT_EQ(u.trace.size(), 1u);
}

}  // namespace
}  // namespace quillfen
