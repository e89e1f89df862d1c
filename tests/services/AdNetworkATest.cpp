// Network A's adapter: its two request flags, the re-request after a close, the
// hand-over of a failed load, the banner and interstitial paths, its set-up.
#include <gtest/gtest.h>

#include "services/AdFakes.h"
#include "services/AdSettings.h"
#include "support/HeadlessEngine.h"

namespace quillfen::test {
namespace {

using AdNetworkATest = AdFixture;

// Matches whole entries, so "A.interstitial1.load" is not counted as "A.load".
int Loads(const CallLog& calls, std::string_view what = "A.load") {
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::string(what)));
}

TEST_F(AdNetworkATest, TheFirstUseInitialisesTheSdkWithTheSettingsIds) {
    HeadlessEngine engine;
    // Stored before the first Load, because that call is what initialises the SDK and reads the
    // id.
    engine.Get().Settings().SetString(AdSettings::kNetworkAAppIdKey, "adnet-a-pub-1234567890123456~1234567890");
    AdNetworkA::Load(AdFormat::rewardVideo);
    EXPECT_EQ(calls, (CallLog{"A.pause on", "A.init adnet-a-pub-1234567890123456~1234567890", "A.load"}));
    // No rewarded unit was set, so the default one is used.
    EXPECT_EQ(networkA->rewarded.lastUnitId, AdSettings::kDefaultNetworkARewardedUnit);
    EXPECT_TRUE(AdNetworkA::RewardedRequestInFlight());
}

TEST_F(AdNetworkATest, ALoadWhileRequestingOrHoldingAVideoSendsNothing) {
    AdNetworkA::Load(AdFormat::rewardVideo);
    AdNetworkA::Load(AdFormat::rewardVideo);
    EXPECT_EQ(Loads(calls), 1);
    networkA->rewarded.RaiseLoaded();
    EXPECT_FALSE(AdNetworkA::RewardedRequestInFlight());
    EXPECT_TRUE(AdNetworkA::RewardedLoaded());
    // No request is open any more, so this time it is the held video that stops the load.
    AdNetworkA::Load(AdFormat::rewardVideo);
    EXPECT_EQ(Loads(calls), 1);
}

TEST_F(AdNetworkATest, AfterTheRewardTheServiceRequestsAndTheCloseRequestsOnceMore) {
    AdService::Instance();  // its hooks ask for the next video on the reward
    AdNetworkA::Load(AdFormat::rewardVideo);
    networkA->rewarded.RaiseLoaded();
    calls.clear();
    networkA->rewarded.RaiseRewarded();
    EXPECT_FALSE(AdNetworkA::RewardedLoaded());
    EXPECT_EQ(Loads(calls), 1);  // the service's request
    // The service's request is still unanswered here; a plain Load would send nothing, yet the
    // close brings the count to 2.
    networkA->rewarded.RaiseClosed();
    EXPECT_EQ(Loads(calls), 2);  // the close asks again without looking at the flags
}

TEST_F(AdNetworkATest, InChineseACloseSendsNoRequestAndAFailureIsNotHandedOver) {
    language = TextLanguage::cn;
    AdNetworkA::Load(AdFormat::rewardVideo);
    networkA->rewarded.RaiseLoaded();
    networkA->rewarded.RaiseClosed();
    // The close sent no request in Chinese, so the test makes one itself to have something that
    // can fail.
    AdNetworkA::Load(AdFormat::rewardVideo);
    calls.clear();
    networkA->rewarded.RaiseFailed();
    // Both networks and the tip write to this log, so an empty log rules out a retry, a load at
    // network B and a message to the player.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdNetworkA::RewardedRequestInFlight());
    EXPECT_FALSE(AdNetworkA::RewardedLoaded());
}

TEST_F(AdNetworkATest, ShowTrustsTheSdkNotTheFlag) {
    AdNetworkA::Load(AdFormat::rewardVideo);
    EXPECT_FALSE(AdNetworkA::Show(AdFormat::rewardVideo));
    // Set directly, without the loaded event, so the adapter has not been told; Show can succeed
    // only by asking the SDK.
    networkA->rewarded.loaded = true;
    EXPECT_TRUE(AdNetworkA::Show(AdFormat::rewardVideo));
    EXPECT_FALSE(AdNetworkA::Show(AdFormat::interstitial));  // none made yet
}

TEST_F(AdNetworkATest, ABannerShowAlwaysSucceedsAndReplacesTheBanner) {
    std::vector<std::string> hooks;
    AdNetworkA::onAdLoaded = [&](AdFormat f, const std::optional<std::string>&, double) {
        hooks.push_back("loaded " + std::to_string(static_cast<int>(f)));
    };
    // Gets the set-up done first, so its pause and init entries are cleared and only banner calls
    // remain to compare.
    AdNetworkA::Instance();
    calls.clear();
    EXPECT_TRUE(AdNetworkA::Show(AdFormat::banner));
    EXPECT_TRUE(AdNetworkA::Show(AdFormat::banner));
    const std::string unit(AdSettings::kDefaultNetworkABannerUnit);
    // The second show destroys banner 1 before it creates banner 2, so two banners never stand at
    // once.
    EXPECT_EQ(calls, (CallLog{"A.banner1.create " + unit + " smart top", "A.banner1.load", "A.banner1.destroy",
                              "A.banner2.create " + unit + " smart top", "A.banner2.load"}));
    networkA->lastBanner->events.loaded();
    EXPECT_EQ(hooks, (std::vector<std::string>{"loaded 0"}));
}

TEST_F(AdNetworkATest, ClosingAnInterstitialReportsItAndLoadsANewOne) {
    std::vector<int> finished;
    AdNetworkA::onAdFinished = [&](AdFormat f, const std::optional<std::string>& type, double) {
        // An interstitial pays no reward, so the hook gets no reward type.
        EXPECT_FALSE(type.has_value());
        finished.push_back(static_cast<int>(f));
    };
    AdNetworkA::Load(AdFormat::interstitial);
    networkA->lastInterstitial->loaded = true;
    EXPECT_TRUE(AdNetworkA::Show(AdFormat::interstitial));
    calls.clear();
    // The handler replaces the interstitial while it runs; afterwards lastInterstitial points to
    // number 2.
    networkA->lastInterstitial->events.closed();
    EXPECT_EQ(finished, (std::vector<int>{static_cast<int>(AdFormat::interstitial)}));
    const std::string unit(AdSettings::kDefaultNetworkAInterstitialUnit);
    EXPECT_EQ(calls, (CallLog{"A.interstitial1.destroy", "A.interstitial2.create " + unit, "A.interstitial2.load"}));
}

}  // namespace
}  // namespace quillfen::test
