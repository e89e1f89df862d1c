// Network B's adapter: one request at a time, readiness only once cached, the
// view's outcome, the reward-verified step and the hand-over of a failed load.
#include <gtest/gtest.h>

#include "services/AdFakes.h"
#include "services/AdNetworkB.h"
#include "services/AdSettings.h"
#include "support/HeadlessEngine.h"

namespace quillfen::test {
namespace {

using engine::LogLevel;

// Drives network B's adapter through the scripted SDK fake and checks what it asks for, logs and
// hands on. A test starts a request with LoadRewardedVideo, lets the fake answer through the
// listener the adapter gave it, then shows the ad and raises the view's events on the ad's own
// listener. SDK requests, shows and service callbacks land in one shared call list, so their order
// can be compared.
class AdNetworkBTest : public AdFixture {
protected:
    // Looked up on each call, so after Install() in a table loop it reaches the new service's
    // adapter.
    AdNetworkB& B() { return AdService::Instance().NetworkB(); }
    // Compares whole entries, so "B.loader" is not counted. Clearing the call list starts the
    // count again from zero.
    int Requests() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "B.load")); }
};

TEST_F(AdNetworkBTest, TheRequestCarriesTheSlotSettingAndTheFixedOptions) {
    HeadlessEngine engine;
    // The slot has to be in the settings before the load, which puts it in the request.
    engine.Get().Settings().SetString(AdSettings::kNetworkBRewardedSlotKey, "912345678");
    B().LoadRewardedVideo();
    const auto& request = networkB->lastRequest;
    EXPECT_EQ(request.slotId, "912345678");
    EXPECT_TRUE(request.supportDeepLink);
    EXPECT_EQ(request.imageWidth, 1920);
    EXPECT_EQ(request.imageHeight, 1080);
    EXPECT_EQ(request.userId, "");
    EXPECT_EQ(request.orientation, AdNetworkBSdk::Orientation::Horizontal);
}

TEST_F(AdNetworkBTest, OneRequestAtATimeAndNoneWhileAnAdIsHeld) {
    B().LoadRewardedVideo();
    // The first request is still unanswered, so this one is refused with a log line and the count
    // stays at 1.
    B().LoadRewardedVideo();
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "广告正在加载中"));
    auto ad = networkB->AnswerReady();
    B().ShowRewardedVideo();
    ad->listener->OnVideoError();  // a failed playback keeps the ad
    B().LoadRewardedVideo();
    EXPECT_EQ(Requests(), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "广告已经加载"));
}

TEST_F(AdNetworkBTest, TheServiceCountsTheVideoOnlyOnceItIsCached) {
    B().LoadRewardedVideo();
    // Delivers the ad without the cached report: the adapter holds it and is no longer loading,
    // but the service still has nothing to show.
    networkB->AnswerLoaded();
    EXPECT_TRUE(B().HoldsAd());
    EXPECT_FALSE(B().IsLoading());
    EXPECT_FALSE(AdService::Instance().IsRewardedVideoReady());
    networkB->listener->OnRewardVideoCached();
    EXPECT_TRUE(AdService::Instance().IsRewardedVideoReady());
}

TEST_F(AdNetworkBTest, ShowBeforeALoadLogsAndCallsNothingBack) {
    RecordCallbacks();
    B().ShowRewardedVideo();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "请先加载广告"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdNetworkBTest, AfterAVideoErrorTheSameAdIsShownAgain) {
    RecordCallbacks();
    B().LoadRewardedVideo();
    auto ad = networkB->AnswerReady();
    calls.clear();
    B().ShowRewardedVideo();
    ad->listener->OnVideoError();
    B().ShowRewardedVideo();
    ad->listener->OnVideoComplete();
    // "ad1" twice with no "B.load" between: the second show plays the kept ad and needs no new
    // request.
    EXPECT_EQ(calls, (CallLog{"B.show ad1", "finished false", "B.show ad1", "finished true"}));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "rewardVideoAd error"));
}

TEST_F(AdNetworkBTest, TheRewardVerifiedStepDropsTheAdAndReloadsOnlyInChinese) {
    struct Case {
        TextLanguage language;
        bool verified;
        int requestsAfter;
    };
    // The first load makes 1, and a count of 2 means the step asked for the next video. The
    // verified flag changes only the log line, not the count.
    const Case cases[] = {{TextLanguage::en, true, 1},
                          {TextLanguage::en, false, 1},
                          {TextLanguage::cn, true, 2},
                          {TextLanguage::cn, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + (c.verified ? " verified" : " not verified"));
        Install();
        calls.clear();
        logs.Clear();
        RecordCallbacks();
        language = c.language;
        B().LoadRewardedVideo();
        auto ad = networkB->AnswerReady();
        B().ShowRewardedVideo();
        ad->listener->OnRewardVerify(c.verified, 10, "gold");
        EXPECT_FALSE(B().HoldsAd());
        EXPECT_EQ(Requests(), c.requestsAfter);
        EXPECT_TRUE(logs.Contains(LogLevel::Info, c.verified ? "verify:True" : "verify:False"));
        // The verified step pays nothing by itself: only the completed video does.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "finished true"), 0);
    }
}

TEST_F(AdNetworkBTest, ALoadErrorIsLoggedAndClearsTheRequest) {
    // Outside Chinese, B is the fallback, so its failure is not handed on to network A.
    language = TextLanguage::en;
    B().LoadRewardedVideo();
    networkB->AnswerError();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "OnRewardError: no ad"));
    EXPECT_FALSE(B().IsLoading());
    // Goes out as request 2 because the error cleared the loading state.
    B().LoadRewardedVideo();
    EXPECT_EQ(Requests(), 2);
}

TEST_F(AdNetworkBTest, ALateAnswerAfterTheServiceWentReachesNothing) {
    B().LoadRewardedVideo();
    // Kept aside so the test can still call it once the adapter is gone.
    auto listener = networkB->listener;
    AdPlatform::Use({});  // the service and its adapter go
    listener->OnRewardVideoAdLoad(nullptr);
    listener->OnRewardVideoCached();
    listener->OnError(1, "late");
    // The adapter logs an error's message, as with "no ad" above, so "late" in the log would mean
    // the error had reached it.
    EXPECT_FALSE(logs.ContainsAny("late"));
}

}  // namespace
}  // namespace quillfen::test
