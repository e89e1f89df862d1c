// The ad reward system: its start-up with the ad service, the show-ad request
// event, the offers after a load, and the payment on the next frame, in the
// lobby, in a run, and in the scenes where no battle runs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "services/AdFakes.h"
#include "services/AdOfferScreen.h"
#include "services/AdRewardSystem.h"
#include "support/HeadlessEngine.h"

namespace quillfen::test {
namespace {

using engine::LogLevel;

// Checks how the reward system turns the ad service's reports into rewards and offers. A report
// only sets a flag; the next FrameUpdate acts on it, sending the reward event or asking the open
// offer screens to lay out, and clears it. The fixture hands in links that record into the same
// call list as the SDK fakes and the event listener, so one comparison covers both what happened
// and in which order. Tests steer the links through the scene name, the battle flag and the map of
// open screens.
class OfferScreen : public AdOfferScreen {
public:
    OfferScreen(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void ShowADGroup() override { log_.push_back(name_ + ".ShowADGroup"); }

private:
    // A reference to the fixture's call list, which sits in the base class and so outlives the
    // screens held in openScreens.
    CallLog& log_;
    std::string name_;
};

class AdRewardSystemTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        EventCenter::Instance().AddListener(EventIds::AdRewarded, this, &AdRewardSystemTest::OnRewarded);
        Rebuild(TestLinks());
    }
    // The links the app would hand in, recorded.
    AdRewardSystem::Links TestLinks() {
        // The links capture the fixture and read its fields when called, so a test can change the
        // scene, the battle flag or the open screens after the system is built.
        AdRewardSystem::Links links;
        links.grantRunReward = [this] {
            calls.push_back("grant");
            // The result tells the system whether coins were paid. On false it logs "no run coins
            // granted" and still sends the event.
            return battleRunning;
        };
        links.findOfferScreen = [this](std::string_view name) -> AdOfferScreen* {
            const auto it = openScreens.find(std::string(name));
            // A null result stands for a screen that is not open, which the system has to skip.
            return it == openScreens.end() ? nullptr : it->second.get();
        };
        links.activeSceneName = [this] { return scene; };
        return links;
    }
    // A new system built with the links, started as the lobby starts it.
    void Rebuild(AdRewardSystem::Links links) {
        // There is no system yet on the first call, which comes from SetUp.
        if (system) system->Destroy();
        system = std::make_unique<AdRewardSystem>(std::move(links));
        system->Init();
        // Init already asks for a first video, so the list is emptied to leave only what the test
        // itself causes.
        calls.clear();
    }
    void TearDown() override {
        system->Destroy();
        // The event center is a singleton that outlives the fixture, so a listener left behind
        // would point at a destroyed object.
        EventCenter::Instance().RemoveListener(EventIds::AdRewarded, this, &AdRewardSystemTest::OnRewarded);
        system.reset();
        AdFixture::TearDown();
    }
    void OnRewarded() { calls.push_back("event.AdRewarded"); }
    // Views that ended as network B reported them (true: played to its end).
    void FinishViews(const std::vector<bool>& outcomes) {
        // Reported straight to B's adapter, so no ad has to be loaded or shown first. The report
        // takes the usual way through the service to the system.
        for (bool completed : outcomes) AdService::Instance().NetworkB().OnAdFinished(completed);
        calls.clear();
    }

    std::unique_ptr<AdRewardSystem> system;
    std::map<std::string, std::unique_ptr<OfferScreen>> openScreens;
    std::string scene = "Lobby";
    bool battleRunning = false;
};

TEST_F(AdRewardSystemTest, InitAsksThePreferredNetworkForTheFirstVideo) {
    AdRewardSystem fresh;
    // The platform has to be in place before Init, which sends the first request through the
    // service. Chinese makes B the preferred network.
    AdPlatform::Use({networkA, networkB, [] { return TextLanguage::cn; }, {}, {}});
    fresh.Init();
    EXPECT_EQ(calls, (CallLog{"B.loader", "B.load"}));
    fresh.Destroy();
}

TEST_F(AdRewardSystemTest, TheShowAdRequestShowsAnAdUntilTheSystemIsDestroyed) {
    EventCenter::Instance().Publish(EventIds::ShowAdRequested);
    ASSERT_FALSE(calls.empty());
    // Only the first entry is checked, since the request for a video follows the tip.
    EXPECT_EQ(calls.front(), "tip " + Localization::GetText(AdService::kLoadingTipKey));
    calls.clear();
    system->Destroy();
    EventCenter::Instance().Publish(EventIds::ShowAdRequested);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdRewardSystemTest, TheRewardIsPaidOnceOnTheNextFrame) {
    struct Case {
        const char* name;
        std::vector<bool> outcomes;
        bool paid;
    };
    // However many views end before a frame, at most one event goes out. With {true, true} both
    // reports mark the same pending reward, the first frame sends one event and the second none.
    // With {true, false} the later report does not take the reward back.
    const Case cases[] = {
        {"one rewarded view", {true}, true},
        {"two rewarded views", {true, true}, true},
        {"rewarded then not", {true, false}, true},
        {"not rewarded", {false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishViews(c.outcomes);
        EXPECT_TRUE(calls.empty());  // nothing before the frame
        // Set by an unrewarded view too; only RewardPending depends on the outcome.
        EXPECT_TRUE(system->AdFinished());
        system->FrameUpdate();
        EXPECT_EQ(calls, c.paid ? CallLog{"event.AdRewarded"} : CallLog{});
        calls.clear();
        system->FrameUpdate();
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(system->RewardPending());
        EXPECT_FALSE(system->AdFinished());
    }
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "OnAdsFinished hasRewards True"));
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "OnAdsFinished hasRewards False"));

    // The finished report handed straight to the system counts as the service's.
    system->OnAdsFinished(true);
    // Comes before the frame and must not cancel the reward the line above left pending.
    system->OnAdsFinished(false);
    EXPECT_TRUE(calls.empty());
    system->FrameUpdate();
    EXPECT_EQ(calls, CallLog{"event.AdRewarded"});
}

TEST_F(AdRewardSystemTest, ARunPaysCoinsBeforeTheEventAndTheLobbyOnlyTheEvent) {
    struct Case {
        const char* scene;
        bool battleRunning;
        CallLog expected;
        bool noCoinsLogged;
    };
    // The lobby row has a battle running on purpose: the scene name alone keeps the coins back. In
    // "Start" the grant is tried, returns false and is logged, and the event follows all the same.
    const Case cases[] = {
        {"Lobby", true, {"event.AdRewarded"}, false},
        {"Battle_Forest", true, {"grant", "event.AdRewarded"}, false},
        // No battle root in these scenes: no coins, but the reward still goes out.
        {"Start", false, {"grant", "event.AdRewarded"}, true},
        {"Loading", false, {"grant", "event.AdRewarded"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        scene = c.scene;
        battleRunning = c.battleRunning;
        // Each case must see only its own "no run coins granted" line.
        logs.Clear();
        FinishViews({true});
        system->FrameUpdate();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(logs.Contains(LogLevel::Info, "no run coins granted"), c.noCoinsLogged);
        calls.clear();
    }
}

TEST_F(AdRewardSystemTest, WithoutARunLinkARewardOutsideTheLobbyStillSendsTheEvent) {
    // Empty links: there is no grant to call, and the scene name comes from the engine.
    Rebuild({});
    HeadlessEngine engine;  // its active scene is none of the lobby
    FinishViews({true});
    system->FrameUpdate();
    EXPECT_EQ(calls, CallLog{"event.AdRewarded"});
}

TEST_F(AdRewardSystemTest, ALoadedVideoLetsTheOpenOfferScreensLayOutTheirOffers) {
    AdService::Instance().NetworkB().LoadRewardedVideo();
    networkB->AnswerReady();
    EXPECT_TRUE(system->AdLoaded());
    calls.clear();
    system->FrameUpdate();  // no offer screen open: the flag only clears
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(system->AdLoaded());

    openScreens["TraderUI"] = std::make_unique<OfferScreen>(calls, "TraderUI");
    openScreens["PlayerStatusUI"] = std::make_unique<OfferScreen>(calls, "PlayerStatusUI");
    AdService::Instance().NetworkB().LoadRewardedVideo();
    networkB->AnswerReady();
    system->FrameUpdate();
    // The system looks screens up by name, so this order is its own: the trader screen was opened
    // first but comes second.
    EXPECT_EQ(calls, (CallLog{"PlayerStatusUI.ShowADGroup", "TraderUI.ShowADGroup"}));

    // The loaded report handed straight to the system does the same on the next frame.
    calls.clear();
    // Only sets the flag; the screens are not touched until FrameUpdate.
    system->OnAdLoaded();
    EXPECT_TRUE(system->AdLoaded());
    EXPECT_TRUE(calls.empty());
    system->FrameUpdate();
    EXPECT_EQ(calls, (CallLog{"PlayerStatusUI.ShowADGroup", "TraderUI.ShowADGroup"}));
}

TEST_F(AdRewardSystemTest, AReportAfterTheSystemIsGoneReachesNothing) {
    {
        AdRewardSystem shortLived;
        shortLived.Init();
    }  // destroyed without its Destroy hook: the destructor stops listening
    // The one listener left is the fixture's own system.
    EXPECT_EQ(EventCenter::Instance().ListenerCount(EventIds::ShowAdRequested), 1u);
    AdService::Instance().NetworkB().LoadRewardedVideo();
    networkB->AnswerReady();
    AdService::Instance().NetworkB().OnAdFinished(true);
    // A system logs this line for each finished report it gets, so its absence shows that neither
    // the destroyed system nor the fixture's was told.
    EXPECT_FALSE(logs.ContainsAny("OnAdsFinished"));
}

TEST_F(AdRewardSystemTest, TheEnginesActiveSceneDecidesWhenNoSceneSourceIsSet) {
    HeadlessEngine engine;
    engine.Scenes().Register("Lobby", 3, [](engine::Scene&) {});
    engine.Scenes().Register("Battle", 5, [](engine::Scene&) {});
    AdRewardSystem::Links links = TestLinks();
    // With this link unset the system asks the engine for its active scene; the other links stay
    // as recorded.
    links.activeSceneName = nullptr;
    Rebuild(std::move(links));
    // True for both cases, so the scene's name is the only thing that can make them differ.
    battleRunning = true;
    const std::pair<const char*, CallLog> cases[] = {{"Lobby", {"event.AdRewarded"}},
                                                     {"Battle", {"grant", "event.AdRewarded"}}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.Scenes().LoadScene(name));
        FinishViews({true});
        system->FrameUpdate();
        EXPECT_EQ(calls, expected);
        calls.clear();
    }
}

}  // namespace
}  // namespace quillfen::test
