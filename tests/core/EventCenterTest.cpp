/*
 * Pins down how an EventCenter hands a published event to the listeners under its key, in what
 * order, and what happens when handlers change the list, publish again or throw. Recorder objects
 * append to one shared log, so the entries show both who was called and in which sequence. The
 * static_asserts check at build time which handlers and arguments a typed key accepts. The last
 * tests cover subscriptions that end with their owner, and keys that share a string but not their
 * argument types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

constexpr EventKey<> kPinged{"typed-pinged"};
constexpr EventKey<int, std::string> kScored{"typed-scored"};
constexpr EventKey<int> kCounted{"typed-counted"};
constexpr EventKey<std::string> kCountedAsText{"typed-counted"};  // one string, other types
constexpr EventKey<> kCountedBare{"typed-counted"};               // one string, no arguments
constexpr EventKey<int> kOther{"typed-other"};

// A receiver whose handlers record what they were given, and may run an extra
// action the test gives it (removing, adding, publishing, throwing).
struct Recorder {
    std::string name;
    // Not owned. The recorders of a fixture all point at the same vector, which is what makes the
    // order of calls visible across listeners.
    std::vector<std::string>* log;
    std::function<void()> action;
    void OnPinged() {
        log->push_back(name);
        // The name is logged before the action runs, so a handler that throws or publishes again
        // has already left its entry.
        if (action) action();
    }
    void OnScored(int points, const std::string& who) {
        log->push_back(name + ":" + who + "=" + std::to_string(points));
    }
    void OnCounted(int count) {
        log->push_back(name + ":" + std::to_string(count));
        if (action) action();
    }
    void OnText(const std::string& text) { log->push_back(name + ":" + text); }
    // The handlers from here on are never called; their signatures serve the static_asserts below
    // as shapes that must be refused.
    void OnWrongOrder(const std::string&, int) {}
    void OnTooFew(int) {}
    void OnOtherType(long) {}
    void OnByMutableRef(int&, std::string&) {}
    void OnArray(const EventArgs&) {}
};

class EventCenterTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    // Clears the log first, so the result holds one dispatch only. A handler that publishes from
    // inside a dispatch must call centre.Publish itself, because this helper would wipe the outer
    // entries.
    Names Publish(const EventKey<>& key) {
        log.clear();
        centre.Publish(key);
        return log;
    }
    Names Publish(const EventKey<int>& key, int value) {
        log.clear();
        centre.Publish(key, value);
        return log;
    }
    EventCenter centre;
    Names log;
    Recorder a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}}, d{"D", &log, {}};
};

TEST_F(EventCenterTest, RemovalMovesTheLastListenerIntoTheGap) {
    for (Recorder* r : {&a, &b, &c}) centre.AddListener(kCounted, r, &Recorder::OnCounted);
    EXPECT_EQ(Publish(kCounted, 7), (Names{"A:7", "B:7", "C:7"}));
    // Removal does not keep the order: from A, B, C the last entry C takes A's slot, leaving C, B.
    centre.RemoveListener(kCounted, &a, &Recorder::OnCounted);  // built anew: same receiver, same handler
    EXPECT_EQ(Publish(kCounted, 1), (Names{"C:1", "B:1"}));
    // A is already gone, so this second removal must change nothing, not even the order.
    centre.RemoveListener(kCounted, &a, &Recorder::OnCounted);
    centre.RemoveListener(kOther, &b, &Recorder::OnCounted);  // a key nobody listened to
    EXPECT_EQ(Publish(kCounted, 2), (Names{"C:2", "B:2"}));
}

TEST_F(EventCenterTest, SameHandlerOncePerKeyButUnderSeveralKeys) {
    centre.AddListener(kCounted, &a, &Recorder::OnCounted);
    // The repeated add is dropped: one publish gives a single "A:1" and the count stays at 1.
    centre.AddListener(kCounted, &a, &Recorder::OnCounted);
    centre.AddListener(kOther, &a, &Recorder::OnCounted);
    EXPECT_EQ(Publish(kCounted, 1), (Names{"A:1"}));
    EXPECT_EQ(Publish(kOther, 2), (Names{"A:2"}));
    EXPECT_EQ(centre.ListenerCount(kCounted), 1u);
}

TEST_F(EventCenterTest, ChangesDuringADispatchCountFromTheNextOne) {
    for (Recorder* r : {&a, &b, &c}) centre.AddListener(kPinged, r, &Recorder::OnPinged);
    // A removes itself and C, and adds D: this dispatch still calls A, B, C.
    a.action = [&] {
        // Applied to A, B, C in turn, the changes give C, B after the first removal, B after the
        // second, and B, D after the add. That is the order the next publish shows.
        centre.RemoveListener(kPinged, &a, &Recorder::OnPinged);
        centre.RemoveListener(kPinged, &c, &Recorder::OnPinged);
        centre.AddListener(kPinged, &d, &Recorder::OnPinged);
    };
    EXPECT_EQ(Publish(kPinged), (Names{"A", "B", "C"}));
    EXPECT_EQ(Publish(kPinged), (Names{"B", "D"}));
}

TEST_F(EventCenterTest, ANestedDispatchOfTheSameKeyKeepsTheOuterWalkProtected) {
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    bool nested = false;
    a.action = [&] {
        // Without this guard A would publish from within its own nested call without end.
        if (nested) return;
        nested = true;
        centre.Publish(kPinged);
    };
    b.action = [&] {
        // The log reads A (outer), A and B (nested), B (outer), so size 4 is reached only in the
        // outer call of B. The nested walk has finished by then, but its end must not lift the
        // protection of the outer one, or C would be called in this same publish.
        if (log.size() == 4) centre.AddListener(kPinged, &c, &Recorder::OnPinged);  // after the nested walk ended
    };
    EXPECT_EQ(Publish(kPinged), (Names{"A", "A", "B", "B"})) << "C was added during the outer walk";
    a.action = nullptr;
    b.action = nullptr;
    EXPECT_EQ(Publish(kPinged), (Names{"A", "B", "C"}));
}

TEST_F(EventCenterTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    test::LogCapture logs;
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    a.action = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(Publish(kPinged), (Names{"A", "B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "boom"));
    // An int is no std::exception and has no what() text, so the log is checked for the key's name
    // instead.
    a.action = [] { throw 7; };
    EXPECT_EQ(Publish(kPinged), (Names{"A", "B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "A listener of typed-pinged failed"));
}

TEST_F(EventCenterTest, EmptyKeyIsAnErrorAndUnknownKeyNothing) {
    constexpr EventKey<> kUnnamed{""};
    constexpr EventKey<> kNobody{"nobody"};
    test::LogCapture logs;
    centre.AddListener(kUnnamed, &a, &Recorder::OnPinged);  // the empty key is valid for listeners
    EXPECT_EQ(centre.ListenerCount(kUnnamed), 1u);
    EXPECT_TRUE(Publish(kUnnamed).empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "A notification name is required"));
    // Drops the error just checked, so that the empty record list below speaks for the unknown key
    // alone.
    logs.Clear();
    EXPECT_TRUE(Publish(kNobody).empty());
    EXPECT_TRUE(logs.Records().empty());
}

// The process-wide centre keeps its listeners from one use to the next, and a
// centre of its own (as the tests build) shares nothing with it.
TEST(EventCenterInstance, KeepsItsListenersAndSharesThemWithNoOtherCentre) {
    std::vector<std::string> log;
    Recorder listener{"L", &log, {}};
    constexpr EventKey<int> key{"event-centre-instance-test"};
    EventCenter::Instance().AddListener(key, &listener, &Recorder::OnCounted);
    EventCenter own;
    own.Publish(key, 1);
    EXPECT_TRUE(log.empty()) << "a separate centre must not reach the process-wide listeners";
    EventCenter::Instance().Publish(key, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"L:2"}));
    EXPECT_EQ(own.ListenerCount(key), 0u);
    // The process-wide centre outlives this test while listener and log are locals, so leaving the
    // entry in place would keep a pointer to a dead object.
    EventCenter::Instance().RemoveListener(key, &listener, &Recorder::OnCounted);
    EventCenter::Instance().Publish(key, 3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(EventCenter::Instance().ListenerCount(key), 0u);
}

// --- compile-time checks ---

// Whether Subscribe accepts this handler for this key: the check the build
// makes at each call site, asked here as a trait.
template <class Key, class Handler>
concept Subscribable = requires(EventCenter& centre, const Key& key, Recorder* receiver, Handler handler) {
    // A requires expression runs nothing and turns an ill-formed call into false, which lets
    // refusals be asserted. This works only while Subscribe rejects a handler through its
    // constraints or signature; an error raised inside its body would not be seen here.
    centre.Subscribe(key, receiver, handler);
};
template <class Key, class... Args>
concept Publishable = requires(EventCenter& centre, const Key& key, Args... args) { centre.Publish(key, args...); };

// A handler may take each argument by value or by const reference, as OnCounted and OnScored do.
static_assert(Subscribable<decltype(kPinged), decltype(&Recorder::OnPinged)>);
static_assert(Subscribable<decltype(kScored), decltype(&Recorder::OnScored)>);
static_assert(Subscribable<decltype(kCounted), decltype(&Recorder::OnCounted)>);
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnWrongOrder)>);
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnTooFew)>);
// Types and order are right here, yet a mutable reference is still refused.
static_assert(!Subscribable<decltype(kScored), decltype(&Recorder::OnByMutableRef)>);
// No conversion is allowed for: a handler taking long is refused for an int key, although int
// converts to long implicitly.
static_assert(!Subscribable<decltype(kCounted), decltype(&Recorder::OnOtherType)>);
static_assert(!Subscribable<decltype(kPinged), decltype(&Recorder::OnCounted)>);
// A handler may not leave arguments out either, so one without parameters does not fit a key that
// carries an int.
static_assert(!Subscribable<decltype(kCounted), decltype(&Recorder::OnPinged)>);
static_assert(Publishable<decltype(kScored), int, std::string>);
static_assert(!Publishable<decltype(kScored), std::string, int>);
static_assert(!Publishable<decltype(kScored), int>);
static_assert(!Publishable<decltype(kPinged), int>);
static_assert(!Subscribable<decltype(kPinged), decltype(&Recorder::OnArray)>);
static_assert(!Subscribable<decltype(kCounted), decltype(&Recorder::OnArray)>);

// No key is published or listened to without its types: the centre and a
// listener list take no bare string with an argument array or a raw callback.
// (The centre is a parameter so that every compiler checks access where it is used.)
using ArrayCallback = Delegate<void(const EventArgs&)>;
template <class Key, class Centre = EventCenter>
concept AddsByString = requires(Centre& c, const Key& k, const ArrayCallback& f) { c.AddListener(k, f); };
template <class Key, class Centre = EventCenter>
concept RemovesByString = requires(Centre& c, const Key& k, const ArrayCallback& f) { c.RemoveListener(k, f); };
template <class Key, class Centre = EventCenter>
concept SubscribesByString = requires(Centre& c, const Key& k, const ArrayCallback& f) { c.Subscribe(k, f); };
template <class Key, class List = EventSubscriptions>
concept KeepsByString = requires(List& list, const Key& k, const ArrayCallback& f) { list.Add(k, f); };
template <class Key, class Centre = EventCenter>
concept DispatchesByString = requires(Centre& c, const Key& k, const EventArgs& args) { c.Dispatch(k, args); };
template <class Key, class Centre = EventCenter>
concept PublishesByString = requires(Centre& c, const Key& k) { c.Publish(k); };
// True as soon as one of the six forms compiles, so its negation proves that every one of them is
// refused for that string type.
template <class Key>
constexpr bool kByString = AddsByString<Key> || RemovesByString<Key> || SubscribesByString<Key> ||
                           KeepsByString<Key> || DispatchesByString<Key> || PublishesByString<Key>;
static_assert(!kByString<std::string_view> && !kByString<std::string> && !kByString<const char*>);
// A typed key does not open the argument-array route either.
static_assert(!AddsByString<decltype(kCounted)> && !DispatchesByString<decltype(kCounted)>);

// These tests publish on the centre directly, so the log grows until a test clears it.
// Subscriptions are locals of the test body and therefore end before the fixture's centre does.
class TypedEventCenterTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;
    EventCenter centre;
    std::vector<std::string> log;
    Recorder a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}};
};

TEST_F(TypedEventCenterTest, PublishReachesEachListenerInOrderWithItsArguments) {
    // The returned object has to be kept: dropping it would end the subscription at once.
    EventSubscription sa = centre.Subscribe(kScored, &a, &Recorder::OnScored);
    EventSubscription sb = centre.Subscribe(kScored, &b, &Recorder::OnScored);
    EventSubscription again = centre.Subscribe(kScored, &a, &Recorder::OnScored);
    EXPECT_FALSE(again.Active()) << "one handler is under a key once";
    centre.Publish(kScored, 3, "quill");
    EXPECT_EQ(log, (Names{"A:quill=3", "B:quill=3"}));
    EXPECT_EQ(centre.ListenerCount(kScored.Name()), 2u);
    // Ends A's listening even though again is still alive, since an inactive subscription holds
    // nothing.
    sa.Reset();
    log.clear();
    centre.Publish(kScored, 4, "fen");
    EXPECT_EQ(log, (Names{"B:fen=4"}));
}

TEST_F(TypedEventCenterTest, ASubscriptionLeavesTheCentreItCameFromWhenItGoes) {
    {
        EventSubscription held = centre.Subscribe(kPinged, &a, &Recorder::OnPinged);
        // Moving hands the registration over without removing or doubling it: the count stays 1,
        // and only the end of moved takes it to 0.
        EventSubscription moved = std::move(held);
        EXPECT_FALSE(held.Active());
        EXPECT_EQ(centre.ListenerCount(kPinged.Name()), 1u);
    }
    EXPECT_EQ(centre.ListenerCount(kPinged.Name()), 0u);
    // No object holds this registration, so it lasts until RemoveListener names the same receiver
    // and handler.
    centre.AddListener(kPinged, &a, &Recorder::OnPinged);
    centre.AddListener(kPinged, &b, &Recorder::OnPinged);
    centre.RemoveListener(kPinged, &a, &Recorder::OnPinged);  // built anew at the call
    centre.Publish(kPinged);
    EXPECT_EQ(log, (Names{"B"}));
}

// Two keys that share a string but not their types reach no handler with the
// wrong ones: the handler is skipped and the skip is an error in the log.
TEST_F(TypedEventCenterTest, ArgumentsOfOtherTypesAreLoggedNotHandedOn) {
    centre.AddListener(kCounted, &a, &Recorder::OnCounted);
    centre.AddListener(kCountedAsText, &b, &Recorder::OnText);
    centre.AddListener(kCountedBare, &c, &Recorder::OnPinged);
    const struct {
        std::function<void()> publish;
        Names heard;
    } cases[] = {
        {[&] { centre.Publish(kCounted, 5); }, {"A:5"}},
        {[&] { centre.Publish(kCountedAsText, "five"); }, {"B:five"}},
        {[&] { centre.Publish(kCountedBare); }, {"C"}},
    };
    for (const auto& each : cases) {
        // A capture for each case keeps its error count apart from the others.
        test::LogCapture logs;
        log.clear();
        each.publish();
        EXPECT_EQ(log, each.heard);
        // Three listeners share the string and one has matching types, so the other two are
        // skipped with one error each: 3 - 1 = 2.
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u) << each.heard.front();
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "typed-counted"));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "not called"));
    }
}

}  // namespace
}  // namespace quillfen
