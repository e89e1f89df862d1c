/*
 * Plays ads with timers instead of a network: a load or a view schedules a callback on the
 * adapter's one timer, and that callback updates the ad and raises its event. The rewarded video
 * is a single object owned by the adapter, while interstitials and banners are handed to the
 * caller. All of them hold a reference to the adapter's timer, so the adapter must outlive them.
 */
#include "services/LocalAdNetworkA.h"

#include <utility>

#include "services/AdSettings.h"

namespace quillfen {

namespace {

// An event nobody set is an empty std::function, and calling that would throw, so it is skipped.
void Call(const std::function<void()>& event) {
    if (event) event();
}

std::string FailureText() {
    return "the local ad stand-in fails loads (setting " + std::string(AdSettings::kLocalOutcomeKey) + ")";
}

}  // namespace

class LocalAdNetworkA::LocalRewardedVideo : public RewardedVideo {
public:
    LocalRewardedVideo(LocalAdTimer& timer, const LocalAdPlaceholder& placeholder)
        : timer_(timer), placeholder_(placeholder) {}

    void SetEvents(RewardedVideoEvents events) override { events_ = std::move(events); }

    void Load(const AdRequest& /*request*/, std::string_view /*unitId*/) override {
        timer_.After(AdSettings::LocalLoadSeconds(), [this] {
            // The outcome is read when the delay ends, not when the load was asked for, so a
            // setting changed in between counts. A failure also takes back a video loaded earlier.
            if (AdSettings::LocalOutcome() == LocalAdOutcome::Failed) {
                loaded_ = false;
                if (events_.failedToLoad) events_.failedToLoad(FailureText());
                return;
            }
            loaded_ = true;
            Call(events_.loaded);
        });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) return;
        // One load serves one view. Cleared before the events go out, so a handler that calls Show
        // again from opening finds nothing loaded and returns.
        loaded_ = false;
        const float seconds = AdSettings::LocalShowSeconds();
        Call(events_.opening);
        Call(events_.started);
        placeholder_.Show(seconds);
        timer_.After(seconds, [this] {
            placeholder_.Hide();
            // The reward comes before the close. With the rewarded outcome the listener gets 1.0
            // "coins" and then closed; any other outcome at this moment gives closed alone.
            if (AdSettings::LocalOutcome() == LocalAdOutcome::Rewarded && events_.rewarded) {
                events_.rewarded(Reward{std::string(kRewardType), kRewardAmount});
            }
            Call(events_.closed);
        });
    }

private:
    LocalAdTimer& timer_;
    const LocalAdPlaceholder& placeholder_;
    RewardedVideoEvents events_;
    bool loaded_ = false;
};

// Interstitials and banners belong to the adapter and may go before a delayed
// answer comes: the answer checks that its ad is still there.
class LocalAdNetworkA::LocalInterstitial : public Interstitial {
public:
    LocalInterstitial(LocalAdTimer& timer, const LocalAdPlaceholder& placeholder)
        : timer_(timer), placeholder_(placeholder) {}
    ~LocalInterstitial() override { *alive_ = false; }

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void Load(const AdRequest& /*request*/) override {
        timer_.After(AdSettings::LocalLoadSeconds(), Guarded([this] {
                         loaded_ = true;
                         Call(events_.loaded);
                     }));
    }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override {
        if (!IsLoaded()) return;
        loaded_ = false;
        const float seconds = AdSettings::LocalShowSeconds();
        Call(events_.opening);
        placeholder_.Show(seconds);
        timer_.After(seconds, Guarded([this] {
                         placeholder_.Hide();
                         Call(events_.closed);
                     }));
    }
    void Destroy() override { destroyed_ = true; }

private:
    // Wraps a delayed answer, because the timer has no way to cancel one. If an interstitial is
    // deleted half a second into a two-second view, the callback still runs at two seconds, finds
    // the flag gone and does nothing.
    std::function<void()> Guarded(std::function<void()> answer) {
        std::weak_ptr<bool> alive = alive_;
        return [this, alive, answer = std::move(answer)] {
            const auto living = alive.lock();
            // The order matters: destroyed_ is read through this, which is valid only once the
            // flag shows the ad still exists.
            if (living && *living && !destroyed_) answer();
        };
    }

    LocalAdTimer& timer_;
    const LocalAdPlaceholder& placeholder_;
    AdEvents events_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loaded_ = false;
    bool destroyed_ = false;
};

class LocalAdNetworkA::LocalBanner : public Banner {
public:
    explicit LocalBanner(LocalAdTimer& timer) : timer_(timer) {}
    ~LocalBanner() override { *alive_ = false; }

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    void Load(const AdRequest& /*request*/) override {
        std::weak_ptr<bool> alive = alive_;
        timer_.After(AdSettings::LocalLoadSeconds(), [this, alive] {
            const auto living = alive.lock();
            if (living && *living && !destroyed_) Call(events_.loaded);
        });
    }
    void Destroy() override { destroyed_ = true; }

private:
    LocalAdTimer& timer_;
    AdEvents events_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool destroyed_ = false;
};

// The rewarded video keeps references to timer_ and placeholder_, so both must stay declared
// before rewarded_ in the class: members are built in that order and destroyed in reverse.
LocalAdNetworkA::LocalAdNetworkA(LocalAdPlaceholder placeholder)
    : placeholder_(std::move(placeholder)), rewarded_(std::make_unique<LocalRewardedVideo>(timer_, placeholder_)) {}

LocalAdNetworkA::~LocalAdNetworkA() = default;

void LocalAdNetworkA::Initialize(std::string_view /*applicationId*/) {}

AdNetworkASdk::RewardedVideo& LocalAdNetworkA::SharedRewardedVideo() {
    return *rewarded_;
}

std::unique_ptr<AdNetworkASdk::Interstitial> LocalAdNetworkA::CreateInterstitial(std::string_view /*unitId*/) {
    return std::make_unique<LocalInterstitial>(timer_, placeholder_);
}

std::unique_ptr<AdNetworkASdk::Banner> LocalAdNetworkA::CreateBanner(std::string_view /*unitId*/, BannerSize /*size*/,
                                                                     BannerPosition /*position*/) {
    return std::make_unique<LocalBanner>(timer_);
}

}  // namespace quillfen
