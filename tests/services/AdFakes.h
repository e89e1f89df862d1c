// Scripted fakes of the two ad networks' SDKs and a fixture that puts them
// behind the ad service. Every call a fake receives goes to one shared log, so a
// test can check what reached which network and in what order; the test raises
// the SDK's events itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/AdNetworkA.h"
#include "services/AdNetworkASdk.h"
#include "services/AdNetworkB.h"
#include "services/AdNetworkBSdk.h"
#include "services/AdPlatform.h"
#include "services/AdService.h"
#include "support/LogCapture.h"

namespace quillfen::test {

using CallLog = std::vector<std::string>;

// The rewarded video is one object held by the fake for its whole life, while each interstitial
// and banner is a new object with its own number in the log.
class FakeNetworkA : public AdNetworkASdk {
public:
    class Rewarded : public RewardedVideo {
    public:
        explicit Rewarded(CallLog& log) : log_(log) {}
        // Only stored here. A test may call a Raise method only after the adapter has set its
        // events.
        void SetEvents(RewardedVideoEvents events) override { this->events = std::move(events); }
        // Leaves loaded untouched: a request stays unanswered until the test raises a result,
        // which lets a test look at the state in between.
        void Load(const AdRequest&, std::string_view unitId) override {
            log_.push_back("A.load");
            lastUnitId = std::string(unitId);
        }
        bool IsLoaded() const override { return loaded; }
        void Show() override { log_.push_back("A.show"); }

        // Raise the SDK's events.
        void RaiseLoaded() {
            // Set before the event goes out, so a handler that asks IsLoaded already gets true.
            loaded = true;
            events.loaded();
        }
        void RaiseFailed() { events.failedToLoad("no fill"); }
        void RaiseRewarded() {
            // The video is used up before the handler runs, so a handler that requests the next
            // one finds IsLoaded false.
            loaded = false;
            events.rewarded(Reward{"coins", 2.0});
        }
        void RaiseClosed() {
            loaded = false;
            events.closed();
        }

        RewardedVideoEvents events;
        bool loaded = false;
        std::string lastUnitId;

    private:
        CallLog& log_;
    };

    class FakeInterstitial : public Interstitial {
    public:
        FakeInterstitial(CallLog& log, int serial) : log_(log), serial_(serial) {}
        void SetEvents(AdEvents events) override { this->events = std::move(events); }
        void Load(const AdRequest&) override { log_.push_back("A.interstitial" + std::to_string(serial_) + ".load"); }
        bool IsLoaded() const override { return loaded; }
        void Show() override { log_.push_back("A.interstitial" + std::to_string(serial_) + ".show"); }
        // Only logs. The object itself lives until the holder of its unique_ptr lets it go.
        void Destroy() override { log_.push_back("A.interstitial" + std::to_string(serial_) + ".destroy"); }
        AdEvents events;
        // Load does not set this; the test does so by hand when Show should find an ad.
        bool loaded = false;

    private:
        CallLog& log_;
        int serial_;
    };

    // Load and destroy are the only calls a banner logs after its creation, because it has no show
    // call and no loaded flag.
    class FakeBanner : public Banner {
    public:
        FakeBanner(CallLog& log, int serial) : log_(log), serial_(serial) {}
        void SetEvents(AdEvents events) override { this->events = std::move(events); }
        void Load(const AdRequest&) override { log_.push_back("A.banner" + std::to_string(serial_) + ".load"); }
        void Destroy() override { log_.push_back("A.banner" + std::to_string(serial_) + ".destroy"); }
        AdEvents events;

    private:
        CallLog& log_;
        int serial_;
    };

    // rewarded is declared before log_ and is therefore built first, so it takes the parameter and
    // not the member. The log must outlive the fake.
    explicit FakeNetworkA(CallLog& log) : rewarded(log), log_(log) {}

    void SetPauseAppWhileFullScreen(bool pause) override {
        log_.push_back(std::string("A.pause ") + (pause ? "on" : "off"));
    }
    void Initialize(std::string_view applicationId) override { log_.push_back("A.init " + std::string(applicationId)); }
    // The same object on every call, so a test can drive through rewarded exactly what the adapter
    // holds.
    RewardedVideo& SharedRewardedVideo() override { return rewarded; }
    // Interstitials and banners share one counter: an interstitial followed by a banner gives
    // "interstitial1" and "banner2".
    std::unique_ptr<Interstitial> CreateInterstitial(std::string_view unitId) override {
        log_.push_back("A.interstitial" + std::to_string(++serial_) + ".create " + std::string(unitId));
        auto made = std::make_unique<FakeInterstitial>(log_, serial_);
        // A borrowed pointer to the newest one. The caller owns the object, so the pointer is good
        // only while the caller keeps it.
        lastInterstitial = made.get();
        return made;
    }
    std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size, BannerPosition position) override {
        // Size and position are logged only when they are Smart and Top, giving "A.banner1.create
        // <unit> smart top"; other values leave no word behind.
        log_.push_back("A.banner" + std::to_string(++serial_) + ".create " + std::string(unitId) +
                       (size == BannerSize::Smart ? " smart" : "") + (position == BannerPosition::Top ? " top" : ""));
        auto made = std::make_unique<FakeBanner>(log_, serial_);
        lastBanner = made.get();
        return made;
    }

    Rewarded rewarded;
    FakeInterstitial* lastInterstitial = nullptr;
    FakeBanner* lastBanner = nullptr;

private:
    CallLog& log_;
    int serial_ = 0;
};

class FakeNetworkB : public AdNetworkBSdk {
public:
    // Made when the test answers a load, not when the load is requested, so the numbers count
    // answers.
    class Ad : public RewardVideoAd {
    public:
        Ad(CallLog& log, int serial) : log_(log), serial_(serial) {}
        void SetInteractionListener(std::shared_ptr<InteractionListener> listener) override {
            this->listener = std::move(listener);
        }
        void Show() override { log_.push_back("B.show ad" + std::to_string(serial_)); }
        std::shared_ptr<InteractionListener> listener;

    private:
        CallLog& log_;
        int serial_;
    };

    // Passes each load on to the fake that created it. It holds a plain reference, so it must not
    // be used after that fake is gone.
    class Loader : public AdLoader {
    public:
        Loader(FakeNetworkB& owner) : owner_(owner) {}
        void LoadRewardVideoAd(const RewardVideoRequest& request, std::shared_ptr<LoadListener> listener) override {
            owner_.log_.push_back("B.load");
            owner_.lastRequest = request;
            // A later load replaces the listener, so an answer goes to the latest request only.
            owner_.listener = std::move(listener);
        }

    private:
        FakeNetworkB& owner_;
    };

    explicit FakeNetworkB(CallLog& log) : log_(log) {}
    std::shared_ptr<AdLoader> CreateAdLoader() override {
        log_.push_back("B.loader");
        return std::make_shared<Loader>(*this);
    }

    // The load answers: loaded (a new ad) and cached.
    std::shared_ptr<Ad> AnswerLoaded() {
        // Needs a load beforehand, since the listener is null until then. The first answer makes
        // "ad1".
        auto ad = std::make_shared<Ad>(log_, ++serial_);
        listener->OnRewardVideoAdLoad(ad);
        return ad;
    }
    // Sends both answers in order, loaded and then cached; AnswerLoaded alone stops between the
    // two.
    std::shared_ptr<Ad> AnswerReady() {
        auto ad = AnswerLoaded();
        listener->OnRewardVideoCached();
        return ad;
    }
    // Creates no ad, so the numbering does not move.
    void AnswerError() { listener->OnError(40001, "no ad"); }

    RewardVideoRequest lastRequest;
    std::shared_ptr<LoadListener> listener;

private:
    CallLog& log_;
    int serial_ = 0;
};

// The ad service over the two fakes, in a language the test chooses.
class AdFixture : public ::testing::Test {
protected:
    void SetUp() override { Install(); }
    // The installed functions capture this fixture, so they are replaced with empty parts before
    // it is destroyed.
    void TearDown() override { AdPlatform::Use({}); }

    void Install() {
        AdPlatform::Parts parts;
        parts.networkA = networkA;
        parts.networkB = networkB;
        // Reads the member at each call, so a test can change the language after SetUp without
        // installing again.
        parts.language = [this] { return language; };
        parts.showTip = [this](std::string_view text) { calls.push_back("tip " + std::string(text)); };
        AdPlatform::Use(parts);
    }
    // Callbacks that write into the call log.
    void RecordCallbacks() {
        // Not part of SetUp: a test that wants "loaded" and "finished" entries between the network
        // calls asks for them.
        AdService::Instance().SetRewardedLoadedCallback([this] { calls.push_back("loaded"); });
        AdService::Instance().SetRewardedFinishedCallback(
            [this](bool rewarded) { calls.push_back(std::string("finished ") + (rewarded ? "true" : "false")); });
    }
    // The ready queue as text, "AB" for network A then B.
    static std::string Queue() {
        std::string out;
        for (AdProvider network : AdService::Instance().ReadyProviders()) out += network == AdProvider::A ? "A" : "B";
        return out;
    }

    LogCapture logs;
    // Declared before the two fakes because their initialisers bind to it; it is also destroyed
    // after them.
    CallLog calls;
    TextLanguage language = TextLanguage::en;
    std::shared_ptr<FakeNetworkA> networkA = std::make_shared<FakeNetworkA>(calls);
    std::shared_ptr<FakeNetworkB> networkB = std::make_shared<FakeNetworkB>(calls);
};

}  // namespace quillfen::test
