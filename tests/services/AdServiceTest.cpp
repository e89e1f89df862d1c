// The ad service: routing by language, the queue of ready networks, showing,
// and the networks' notifications, over scripted fakes of both SDKs.
#include <gtest/gtest.h>

#include "core/Localization.h"
#include "services/AdFakes.h"
#include "services/AdNetworkB.h"

namespace quillfen::test {
namespace {

// Checks how the ad service chooses between the two networks and keeps track of which has a video
// ready. A load goes to the network the language prefers or to the other one; a network that
// reports a video joins the queue, and a show takes the entry at its front. Finished views and
// failed loads come back through the same service, which tells the callbacks or asks the other
// network. The tests play the SDKs' side through the fakes and compare the recorded calls and the
// queue's letters.
class AdServiceTest : public AdFixture {
protected:
    // Network A's adapter exists once something loaded from it; these tests make it first.
    void MakeNetworkA() {
        AdNetworkA::Instance();
        // Drops whatever making the adapter recorded, so later comparisons start from an empty
        // list.
        calls.clear();
    }
};

TEST_F(AdServiceTest, TheLanguagePicksTheNetworkAndTheFallbackGoesTheOtherWay) {
    struct Case {
        TextLanguage language;
        bool preferred;
        const char* asked;
    };
    // Chinese prefers B and the other languages listed prefer A; false asks for the opposite
    // network. So Russian with true ends in "A.load" and with false in "B.load".
    const Case cases[] = {
        {TextLanguage::cn, true, "B.load"},         {TextLanguage::cn, false, "A.load"},
        {TextLanguage::en, true, "A.load"},         {TextLanguage::en, false, "B.load"},
        {TextLanguage::russian, true, "A.load"},    {TextLanguage::russian, false, "B.load"},
        {TextLanguage::vietnamese, true, "A.load"}, {TextLanguage::vietnamese, false, "B.load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + (c.preferred ? " preferred" : " other"));
        Install();  // a fresh service and adapters for each case
        language = c.language;
        // Needed again in each round, because Install() has replaced the adapters.
        MakeNetworkA();
        AdService::Instance().LoadRewardedVideoFrom(c.preferred);
        ASSERT_FALSE(calls.empty());
        // Only the last entry counts: B records "B.loader" before "B.load" when its loader is
        // made.
        EXPECT_EQ(calls.back(), c.asked);
    }
}

TEST_F(AdServiceTest, ShowWithNothingReadyShowsTheLoadingTipAndAsksThePreferredNetwork) {
    RecordCallbacks();
    MakeNetworkA();
    EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
    AdService::Instance().ShowRewardedAd();
    // The request goes to A because the fixture's starting language is not Chinese.
    EXPECT_EQ(calls, (CallLog{"tip " + Localization::GetText(AdService::kLoadingTipKey), "A.load"}));
}

TEST_F(AdServiceTest, TheVideoReportedFirstIsShownFirst) {
    RecordCallbacks();
    MakeNetworkA();
    AdService::Instance().LoadRewardedVideoFrom(true);
    AdService::Instance().LoadRewardedVideoFrom(false);
    networkA->rewarded.RaiseLoaded();
    auto adB = networkB->AnswerReady();
    // Networks queue in the order their videos were reported.
    EXPECT_EQ(Queue(), "AB");
    calls.clear();

    AdService::Instance().ShowRewardedAd();
    // The first show used up A's entry only; B's is still waiting.
    EXPECT_TRUE(AdService::Instance().IsRewardedVideoReady());
    AdService::Instance().ShowRewardedAd();
    EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
    EXPECT_EQ(calls, (CallLog{"A.show", "B.show ad1"}));
}

TEST_F(AdServiceTest, AnEarnedRewardOnNetworkARequestsTheNextVideoBeforeTheCallback) {
    language = TextLanguage::cn;  // no re-request on close, so only the service's own request shows
    RecordCallbacks();
    MakeNetworkA();
    // Asks A directly, although Chinese would route a preferred load to B.
    AdNetworkA::Load(AdFormat::rewardVideo);
    networkA->rewarded.RaiseLoaded();
    AdService::Instance().ShowRewardedAd();
    calls.clear();
    networkA->rewarded.RaiseRewarded();
    EXPECT_EQ(calls, (CallLog{"A.load", "finished true"}));
}

TEST_F(AdServiceTest, ACloseWithoutRewardOnNetworkACallsNothingAndLeavesTheQueue) {
    language = TextLanguage::cn;
    RecordCallbacks();
    MakeNetworkA();
    AdNetworkA::Load(AdFormat::rewardVideo);
    networkA->rewarded.RaiseLoaded();
    calls.clear();
    networkA->rewarded.RaiseClosed();
    EXPECT_TRUE(calls.empty());
    // Only a show takes an entry out, and none was made here, so the close leaves A queued.
    EXPECT_EQ(Queue(), "A");
}

TEST_F(AdServiceTest, APlaybackErrorOnNetworkBReportsNoRewardAndOffersTheVideoAgain) {
    RecordCallbacks();
    AdService::Instance().LoadRewardedVideoFrom(false);
    auto ad = networkB->AnswerReady();
    AdService::Instance().ShowRewardedAd();
    // The show has used up B's entry, so the "B" in the queue below was put there by the error.
    EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
    calls.clear();
    ad->listener->OnVideoError();
    EXPECT_EQ(calls, (CallLog{"finished false"}));
    EXPECT_EQ(Queue(), "B");
}

TEST_F(AdServiceTest, BannerAndInterstitialNotificationsChangeNothing) {
    RecordCallbacks();
    MakeNetworkA();
    for (AdFormat format : {AdFormat::banner, AdFormat::interstitial}) {
        AdNetworkA::onAdLoaded(format, std::nullopt, 0.0);
        // Carries a reward name and amount, yet no finished callback may follow, because the
        // format is not the rewarded video.
        AdNetworkA::onAdFinished(format, std::string("coins"), 1.0);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Queue(), "");
}

TEST_F(AdServiceTest, AStaleEntryIsUsedUpAndShowsNothing) {
    RecordCallbacks();
    MakeNetworkA();
    AdNetworkA::Load(AdFormat::rewardVideo);
    networkA->rewarded.RaiseLoaded();
    networkA->rewarded.loaded = false;  // the SDK lost the video
    calls.clear();
    AdService::Instance().ShowRewardedAd();
    // There is no loading tip either: the queue still had an entry when the show was asked for, so
    // the service did not take the path for nothing ready.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
}

TEST_F(AdServiceTest, AFailedLoadFallsBackOnceToTheOtherNetwork) {
    struct Case {
        TextLanguage language;
        bool failOnA;  // else the load fails on B
        CallLog expected;
    };
    // Only the preferred network's failure is handed over. In English a failed A asks B, and if B
    // fails as well the last row applies and nothing more is asked, so two failing networks cannot
    // keep calling each other.
    const Case cases[] = {
        {TextLanguage::en, true, {"B.loader", "B.load"}},  // A preferred: hands over to B
        {TextLanguage::cn, true, {}},                      // A was the fallback: nothing more
        {TextLanguage::cn, false, {"A.load"}},             // B preferred: hands over to A
        {TextLanguage::en, false, {}},                     // B was the fallback: nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + (c.failOnA ? " A" : " B"));
        Install();
        language = c.language;
        MakeNetworkA();
        if (c.failOnA) {
            // Loaded directly, so A can fail as the fallback without B having failed first.
            AdNetworkA::Load(AdFormat::rewardVideo);
            // Leaves only the calls the failure itself causes.
            calls.clear();
            networkA->rewarded.RaiseFailed();
        } else {
            AdService::Instance().NetworkB().LoadRewardedVideo();
            calls.clear();
            networkB->AnswerError();
        }
        EXPECT_EQ(calls, c.expected);
    }
}

}  // namespace
}  // namespace quillfen::test
