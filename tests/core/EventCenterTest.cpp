#include <gtest/gtest.h>

#include <functional>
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


// --- typed keys ---

constexpr EventKey<> kPinged{"typed-pinged"};
constexpr EventKey<int, std::string> kScored{"typed-scored"};
constexpr EventKey<int> kCounted{"typed-counted"};
constexpr EventKey<std::string> kCountedAsText{"typed-counted"};  // one string, other types

// A receiver whose handlers record what they were given.
struct Recorder {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> action;
    void OnPinged() {
        log->push_back(name);
        if (action) action();
    }
    void OnScored(int points, const std::string& who) { log->push_back(name + ":" + who + "=" + std::to_string(points)); }
    void OnCounted(int count) { log->push_back(name + ":" + std::to_string(count)); }
    void OnText(const std::string& text) { log->push_back(name + ":" + text); }
    void OnWrongOrder(const std::string&, int) {}
    void OnTooFew(int) {}
    void OnOtherType(long) {}
    void OnByMutableRef(int&, std::string&) {}
};

// Whether Subscribe accepts this handler for this key: the check the build
// makes at each call site, asked here as a trait.
template <class Key, class Handler>
concept Subscribable = requires(EventCenter& centre, const Key& key, Recorder* receiver, Handler handler) {
    centre.Subscribe(key, receiver, handler);
};
template <class Key, class... Args>
concept Publishable = requires(EventCenter& centre, const Key& key, Args... args) { centre.Publish(key, args...); };

static_assert(Subscribable<decltype(kPinged), decltype(&Recorder::OnPinged)>);
static_assert(Subscribable<decltype(kScored), decltype(&Recorder::OnScored)>);
static_assert(Subscribable<decltype(kCounted), decltype(&Recorder::OnCounted)>);
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnWrongOrder)>);
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnTooFew)>);
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnByMutableRef)>);
static_assert(!Subscribable<decltype(kCounted), decltype(&Recorder::OnOtherType)>);
static_assert(!Subscribable<decltype(kPinged), decltype(&Recorder::OnCounted)>);
static_assert(!Subscribable<decltype(kCounted), decltype(&Recorder::OnPinged)>);
static_assert(Publishable<decltype(kScored), int, std::string>);
static_assert(!Publishable<decltype(kScored), std::string, int>);
static_assert(!Publishable<decltype(kScored), int>);
static_assert(!Publishable<decltype(kPinged), int>);
static_assert(!Subscribable<decltype(kPinged), decltype(&Listener::OnEvent)>);

class TypedEventCenterTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    EventCenter centre;
    std::vector<std::string> log;
    Recorder a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}};
};

TEST_F(TypedEventCenterTest, PublishReachesEachListenerInOrderWithItsArguments) {
    EventSubscription sa = centre.Subscribe(kScored, &a, &Recorder::OnScored);
    EventSubscription sb = centre.Subscribe(kScored, &b, &Recorder::OnScored);
    EventSubscription again = centre.Subscribe(kScored, &a, &Recorder::OnScored);
    EXPECT_FALSE(again.Active()) << "one handler is under a key once";
    centre.Publish(kScored, 3, "quill");
    EXPECT_EQ(log, (Names{"A:quill=3", "B:quill=3"}));
    EXPECT_EQ(centre.ListenerCount(kScored.Name()), 2u);
    sa.Reset();
    log.clear();
    centre.Publish(kScored, 4, "fen");
    EXPECT_EQ(log, (Names{"B:fen=4"}));
}

TEST_F(TypedEventCenterTest, ASubscriptionLeavesTheCentreItCameFromWhenItGoes) {
    {
        EventSubscription held = centre.Subscribe(kPinged, &a, &Recorder::OnPinged);
        EventSubscription moved = std::move(held);
        EXPECT_FALSE(held.Active());
        EXPECT_EQ(centre.ListenerCount(kPinged.Name()), 1u);
    }
    EXPECT_EQ(centre.ListenerCount(kPinged.Name()), 0u);
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    centre.RemoveListener(kPinged, &a, &Recorder::OnPinged);  // built anew at the call
    centre.Publish(kPinged);
    EXPECT_EQ(log, (Names{"B"}));
}

TEST_F(TypedEventCenterTest, RemovalDuringAPublishCountsFromTheNextOne) {
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    centre.AddListener(kPinged, &c, &Recorder::OnPinged);
    a.action = [&] {
        centre.RemoveListener(kPinged, &a, &Recorder::OnPinged);
        centre.RemoveListener(kPinged, &b, &Recorder::OnPinged);
    };
    centre.Publish(kPinged);
    EXPECT_EQ(log, (Names{"A", "B", "C"}));
    log.clear();
    centre.Publish(kPinged);
    EXPECT_EQ(log, (Names{"C"}));
}

TEST_F(TypedEventCenterTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    test::LogCapture logs;
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    a.action = [] { throw std::runtime_error("typed boom"); };
    centre.Publish(kPinged);
    EXPECT_EQ(log, (Names{"A", "B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "typed boom"));
}

// Two keys that share a string but not their types, or a string-keyed
// publisher that carries other values, reach no handler with the wrong ones:
// the handler is skipped and the skip is an error in the log.
TEST_F(TypedEventCenterTest, ArgumentsOfOtherTypesAreLoggedNotHandedOn) {
    test::LogCapture logs;
    centre.AddListener(kCounted, &a, &Recorder::OnCounted);
    centre.AddListener(kCountedAsText, &b, &Recorder::OnText);
    centre.Publish(kCounted, 5);
    EXPECT_EQ(log, (Names{"A:5"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "typed-counted"));
    logs.Clear();
    log.clear();
    centre.Dispatch(kCounted.Name(), {});
    centre.Dispatch(kCounted.Name(), {2.5});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "not called"));
}

// While both forms are in use, a string-keyed publisher reaches typed
// handlers and a typed publisher reaches string-keyed callbacks.
TEST_F(TypedEventCenterTest, BothFormsMeetUnderOneKey) {
    Listener old{"old", &log, {}};
    centre.AddListener(kCounted, old.Callback());
    centre.AddListener(kCounted, &a, &Recorder::OnCounted);
    centre.Publish(kCounted, 9);
    centre.Dispatch(kCounted, {8});
    EXPECT_EQ(log, (Names{"old:9", "A:9", "old:8", "A:8"}));
}

}  // namespace
}  // namespace quillfen
