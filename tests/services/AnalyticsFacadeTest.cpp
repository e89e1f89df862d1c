// The analytics facade: each game event with its parameter, the dependency
// check whose answer comes from a worker thread and is acted on on the main
// thread, the set-up from the settings, and the instance's lifetime.
#include <gtest/gtest.h>

#include <thread>

#include "core/SystemContainer.h"
#include "engine/core/MissingHook.h"
#include "services/AnalyticsFacade.h"
#include "services/FacadeAnalytics.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

using engine::LogLevel;

// Records every call with the thread it came on; the check's answer is kept for the test to give.
class FakeAnalytics : public AnalyticsSdk {
public:
    // Stores the answer without calling it, so the test decides when, with which status and on
    // which thread it arrives. The member needs "this->" because the parameter has the same name.
    void CheckAndFixDependencies(DependencyAnswer answer) override { this->answer = std::move(answer); }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Record(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Record("property " + std::string(name) + "=" + std::string(value));
    }
    void SetUserId(std::string_view userId) override { Record("user " + std::string(userId)); }
    void SetMinimumSessionDuration(std::chrono::milliseconds d) override {
        // Written as a count of milliseconds, so ten seconds reads "10000ms" and half an hour
        // "1800000ms".
        Record("minimum session " + std::to_string(d.count()) + "ms");
    }
    void SetSessionTimeoutDuration(std::chrono::milliseconds d) override {
        Record("session timeout " + std::to_string(d.count()) + "ms");
    }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        Record("event " + std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
    }

    // Notes the calling thread next to the call. The tests clear only the calls, so after a clear
    // the two lists no longer line up by index; the thread list keeps every id since the fake was
    // made. There is no lock: a worker is joined before the test reads either list.
    void Record(std::string call) {
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }

    // Empty until the facade has begun its check.
    DependencyAnswer answer;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

// Runs the facade as a component in a headless engine. MakeFacade creates it, the first frame
// starts the dependency check, AnswerFromWorker gives the result on another thread, and a further
// frame lets the facade act on it on the main thread. Tests of the set-up have to keep to that
// order, while events can be sent as soon as the facade exists.
class AnalyticsFacadeTest : public ::testing::Test {
protected:
    AnalyticsFacade& MakeFacade() {
        // Remembered so that a test can destroy the node and the facade with it.
        node = engine.Scenes().PersistentScene().CreateRoot("Analytics");
        return *node->AddComponent<AnalyticsFacade>(sdk);
    }
    // The check answers from a worker thread, as the SDK may.
    void AnswerFromWorker(AnalyticsDependencyStatus status) {
        // The check must have begun, which takes a frame after MakeFacade. Without this guard an
        // empty answer would be called on the worker.
        ASSERT_TRUE(sdk->answer);
        std::thread worker([this, status] { sdk->answer(status); });
        // Joined before returning, so the answer has been fully delivered when the test looks at
        // the results.
        worker.join();
    }

    HeadlessEngine engine;
    LogCapture logs;
    std::shared_ptr<FakeAnalytics> sdk = std::make_shared<FakeAnalytics>();
    // Null until MakeFacade has run. The scene owns the node.
    engine::Node* node = nullptr;
};

TEST_F(AnalyticsFacadeTest, EachEventReachesTheSdkWithItsParameter) {
    AnalyticsFacade& facade = MakeFacade();
    // Names and numbers are joined with an underscore, so "Chapter_2" and 3 give "Chapter_2_3". A
    // lone number is written as it is, including 0 and negative values.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { facade.AnalyticsExploreProgress("Chapter_2", 3); }, "event GameProgress Explore=Chapter_2_3"},
        {[&] { facade.AnalyticsExploreComplete("Chapter_2"); }, "event GameProgress ExploreComplete=Chapter_2"},
        {[&] { facade.AnalyticsEndLessProgress(0); }, "event GameProgress EndLess=0"},
        {[&] { facade.AnalyticsEndLessProgress(-2); }, "event GameProgress EndLess=-2"},
        {[&] { facade.AnalyticsEndLessProgress(12345); }, "event GameProgress EndLess=12345"},
        {[&] { facade.AnalyticsBattleAddRole("Role_Knight"); }, "event Battle AddRole=Role_Knight"},
        {[&] { facade.AnalyticsBattleTrader("Item_Potion"); }, "event Battle TraderItem=Item_Potion"},
        {[&] { facade.AnalyticsHomeShopBuy("Shop_Gold_1"); }, "event Purchase ItemID=Shop_Gold_1"},
        // The level after the upgrade.
        {[&] { facade.AnalyticsUpgradeRole("Role_Knight", 5); }, "event Role UpgradeRole=Role_Knight_5"},
    };
    for (const auto& [call, expected] : cases) {
        SCOPED_TRACE(expected);
        sdk->calls.clear();
        call();  // before the check has answered: handed over at once
        EXPECT_EQ(sdk->calls, std::vector<std::string>{expected});
    }
}

// The game's analytics in the containers: each of the seven events goes to the facade, an event sent with no
// facade is a missing join, and so is one sent through a container that holds no analytics.
TEST_F(AnalyticsFacadeTest, TheGamesAnalyticsSendEveryEventThroughTheFacade) {
    SystemContainer container;
    const auto analytics = std::make_shared<FacadeAnalytics>();
    // Registered under the interface, which is the type IAnalytics::In looks for.
    container.Register<IAnalytics>(analytics);
    // No facade exists yet, so the event reaches no SDK and is reported as a missing hook by name.
    analytics->EndlessProgress(4);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"AnalyticsFacade.Instance"});
    // Cleared so that the check for an empty report further down covers only the events sent with
    // a facade in place.
    engine::MissingHook::Clear();

    MakeFacade();
    sdk->calls.clear();
    // The second argument names the event for the report and plays no part in the lookup: with an
    // empty container, "BattleTrader" becomes "IAnalytics.BattleTrader" below.
    IAnalytics* found = IAnalytics::In(&container, "ExploreProgress");
    ASSERT_EQ(found, analytics.get());
    found->ExploreProgress("Chapter_2", 3);
    found->ExploreComplete("Chapter_2");
    found->EndlessProgress(7);
    found->BattleAddRole("Role_Knight");
    found->BattleTrader("Item_Potion");
    found->HomeShopBuy("Shop_Gold_1");
    found->UpgradeRole("Role_Knight", 5);
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{
                              "event GameProgress Explore=Chapter_2_3", "event GameProgress ExploreComplete=Chapter_2",
                              "event GameProgress EndLess=7", "event Battle AddRole=Role_Knight",
                              "event Battle TraderItem=Item_Potion", "event Purchase ItemID=Shop_Gold_1",
                              "event Role UpgradeRole=Role_Knight_5"}));
    EXPECT_TRUE(engine::MissingHook::Reported().empty());

    SystemContainer none;
    EXPECT_EQ(IAnalytics::In(&none, "BattleTrader"), nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"IAnalytics.BattleTrader"});
    engine::MissingHook::Clear();
}

TEST_F(AnalyticsFacadeTest, TheSetUpRunsOnTheMainThreadOnceTheSdkIsAvailable) {
    AnalyticsFacade& facade = MakeFacade();
    EXPECT_EQ(AnalyticsFacade::Instance(), &facade);
    engine.AdvanceFrames(1);  // Start: the check begins
    // The status before any answer has come, so an unanswered check never looks like an available
    // SDK.
    EXPECT_EQ(facade.DependencyStatus(), AnalyticsDependencyStatus::UnavailableOther);
    AnswerFromWorker(AnalyticsDependencyStatus::Available);
    // The answer has arrived but is only kept; the set-up waits for the next frame on the main
    // thread.
    EXPECT_TRUE(sdk->calls.empty());  // nothing on the worker
    engine.AdvanceFrames(1);
    // The whole set-up in its order, with the user id and sign-up method used when the settings
    // hold none.
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"collection on", "property sign_up_method=Google", "user uber_user_510",
                                        "minimum session 10000ms", "session timeout 1800000ms"}));
    // The test body runs on the main thread, so any call made from the worker would show a
    // different id here.
    for (const auto& id : sdk->threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(facade.Initialized());
    EXPECT_EQ(facade.DependencyStatus(), AnalyticsDependencyStatus::Available);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Enabling data collection."));
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Set user properties."));

    sdk->calls.clear();
    // A second answer after the set-up must not repeat it, even though it says available again.
    AnswerFromWorker(AnalyticsDependencyStatus::Available);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(sdk->calls.empty());  // at most once
}

TEST_F(AnalyticsFacadeTest, TheUserIdAndSignUpMethodComeFromTheSettings) {
    // Set before the facade is made, so the values are there when the set-up reads them.
    engine.Get().Settings().SetString(AnalyticsFacade::kUserIdKey, "tester_7");
    engine.Get().Settings().SetString(AnalyticsFacade::kSignUpMethodKey, "Local");
    AnalyticsFacade& facade = MakeFacade();
    engine.AdvanceFrames(1);
    AnswerFromWorker(AnalyticsDependencyStatus::Available);
    engine.AdvanceFrames(1);
    // Stops the test here if the set-up did not run, since the indexes below would then reach past
    // the end of the list.
    ASSERT_TRUE(facade.Initialized());
    // Entry 0 is the switch for collection; the property and the user id follow as 1 and 2.
    EXPECT_EQ(sdk->calls[1], "property sign_up_method=Local");
    EXPECT_EQ(sdk->calls[2], "user tester_7");
}

TEST_F(AnalyticsFacadeTest, AnUnavailableSdkIsLoggedAndNothingIsSet) {
    AnalyticsFacade& facade = MakeFacade();
    engine.AdvanceFrames(1);
    AnswerFromWorker(AnalyticsDependencyStatus::UnavailableUpdateRequired);
    engine.AdvanceFrames(1);
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_FALSE(facade.Initialized());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "UnavailableUpdateRequired"));
    // Events do not depend on the check's result: one sent after a failed check is still handed
    // over.
    facade.AnalyticsEndLessProgress(4);  // events still go to the SDK
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"event GameProgress EndLess=4"});
}

TEST_F(AnalyticsFacadeTest, TheInstanceGoesWithTheFacadeAndALateAnswerIsHarmless) {
    MakeFacade();
    engine.AdvanceFrames(1);
    node->Destroy();
    engine.AdvanceFrames(1);
    EXPECT_EQ(AnalyticsFacade::Instance(), nullptr);
    // The fake still holds the answer after the facade is gone, so calling it must neither touch
    // the destroyed component nor start the set-up.
    AnswerFromWorker(AnalyticsDependencyStatus::Available);
    EXPECT_TRUE(sdk->calls.empty());
}

}  // namespace
}  // namespace quillfen::test
