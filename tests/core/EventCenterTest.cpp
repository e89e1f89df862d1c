#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

// A listener object whose handler records its name, and may run an extra
// action the test gives it (removing, adding, dispatching, throwing).
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> action;
    void OnEvent(const EventArgs& args) {
        std::string entry = name;
        if (!args.empty()) entry.append(":").append(std::to_string(std::any_cast<int>(args[0])));
        log->push_back(entry);
        if (action) action();
    }
    EventCallback Callback() { return {this, &Listener::OnEvent}; }
};

class EventCenterTest : public ::testing::Test {
protected:
    std::vector<std::string> Dispatch(std::string_view key, const EventArgs& args = {}) {
        log.clear();
        centre.Dispatch(key, args);
        return log;
    }
    using Names = std::vector<std::string>;
    EventCenter centre;
    std::vector<std::string> log;
    Listener a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}}, d{"D", &log, {}};
};

TEST_F(EventCenterTest, RemovalMovesTheLastListenerIntoTheGap) {
    for (Listener* l : {&a, &b, &c}) centre.AddListener("k", l->Callback());
    EXPECT_EQ(Dispatch("k", {7}), (Names{"A:7", "B:7", "C:7"}));
    centre.RemoveListener("k", a.Callback());  // built anew: same receiver, same handler
    EXPECT_EQ(Dispatch("k"), (Names{"C", "B"}));
    centre.RemoveListener("k", a.Callback());
    centre.RemoveListener("never-used", b.Callback());
    EXPECT_EQ(Dispatch("k"), (Names{"C", "B"}));
}

TEST_F(EventCenterTest, SameCallbackOncePerKeyButUnderSeveralKeys) {
    centre.AddListener("k", a.Callback());
    centre.AddListener("k", a.Callback());
    centre.AddListener("other", a.Callback());
    EXPECT_EQ(Dispatch("k"), (Names{"A"}));
    EXPECT_EQ(Dispatch("other"), (Names{"A"}));
    EXPECT_EQ(centre.ListenerCount("k"), 1u);
}

TEST_F(EventCenterTest, ChangesDuringADispatchCountFromTheNextOne) {
    centre.AddListener("k", a.Callback());
    centre.AddListener("k", b.Callback());
    centre.AddListener("k", c.Callback());
    // A removes itself and C, and adds D: this dispatch still calls A, B, C.
    a.action = [&] {
        centre.RemoveListener("k", a.Callback());
        centre.RemoveListener("k", c.Callback());
        centre.AddListener("k", d.Callback());
    };
    EXPECT_EQ(Dispatch("k"), (Names{"A", "B", "C"}));
    EXPECT_EQ(Dispatch("k"), (Names{"B", "D"}));
}

TEST_F(EventCenterTest, ANestedDispatchOfTheSameKeyKeepsTheOuterWalkProtected) {
    centre.AddListener("k", a.Callback());
    centre.AddListener("k", b.Callback());
    bool nested = false;
    a.action = [&] {
        if (nested) return;
        nested = true;
        centre.Dispatch("k");
    };
    b.action = [&] {
        if (log.size() == 4) centre.AddListener("k", c.Callback());  // after the nested walk ended
    };
    EXPECT_EQ(Dispatch("k"), (Names{"A", "A", "B", "B"})) << "C was added during the outer walk";
    a.action = nullptr;
    b.action = nullptr;
    EXPECT_EQ(Dispatch("k"), (Names{"A", "B", "C"}));
}

TEST_F(EventCenterTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    test::LogCapture logs;
    centre.AddListener("k", a.Callback());
    centre.AddListener("k", b.Callback());
    a.action = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(Dispatch("k"), (Names{"A", "B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(EventCenterTest, EmptyKeyIsAnErrorAndUnknownKeyNothing) {
    test::LogCapture logs;
    EXPECT_TRUE(Dispatch("").empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "A notification name is required"));
    logs.Clear();
    EXPECT_TRUE(Dispatch("nobody").empty());
    EXPECT_TRUE(logs.Records().empty());
    centre.AddListener("", a.Callback());  // the empty key is valid for listeners
    EXPECT_EQ(centre.ListenerCount(""), 1u);
}

// The process-wide centre keeps its listeners from one use to the next, and a
// centre of its own (as the tests build) shares nothing with it.
TEST(EventCenterInstance, KeepsItsListenersAndSharesThemWithNoOtherCentre) {
    std::vector<std::string> log;
    Listener listener{"L", &log, {}};
    constexpr std::string_view key = "event-centre-instance-test";
    EventCenter::Instance().AddListener(key, listener.Callback());
    EventCenter own;
    own.Dispatch(key, {1});
    EXPECT_TRUE(log.empty()) << "a separate centre must not reach the process-wide listeners";
    EventCenter::Instance().Dispatch(key, {2});
    EXPECT_EQ(log, (std::vector<std::string>{"L:2"}));
    EXPECT_EQ(own.ListenerCount(key), 0u);
    EventCenter::Instance().RemoveListener(key, listener.Callback());
    EventCenter::Instance().Dispatch(key, {3});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(EventCenter::Instance().ListenerCount(key), 0u);
}

}  // namespace
}  // namespace quillfen
