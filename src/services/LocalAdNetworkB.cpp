/*
 * Simulates loading and showing a rewarded ad with callbacks on a shared timer. A loader waits out
 * the load delay, then gives its listener either an error or a new ad followed by the cached
 * notice; the ad waits out the view length and reports the result. Loaders and ads hold the timer
 * weakly, so once the adapter is gone new loads and views do nothing.
 */
#include "services/LocalAdNetworkB.h"

#include <string>
#include <utility>

#include "services/AdSettings.h"

namespace quillfen {

class LocalAdNetworkB::LocalAd : public RewardVideoAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(std::weak_ptr<LocalAdTimer> timer, std::shared_ptr<const LocalAdPlaceholder> placeholder)
        : timer_(std::move(timer)), placeholder_(std::move(placeholder)) {}

    void SetInteractionListener(std::shared_ptr<InteractionListener> listener) override {
        listener_ = std::move(listener);
    }

    void Show() override {
        const auto timer = timer_.lock();
        if (!timer) return;
        const float seconds = AdSettings::LocalShowSeconds();
        if (listener_) listener_->OnAdShow();
        placeholder_->Show(seconds);
        // The callback owns the ad, so a view finishes even if the caller lets go of it.
        // shared_from_this needs an ad already held by a shared_ptr, as the loader makes it.
        timer->After(seconds, [self = shared_from_this()] { self->Finish(); });
    }

private:
    void Finish() {
        placeholder_->Hide();
        if (!listener_) return;
        // Kept in a local, so a handler that sets another listener neither frees this one midway
        // nor splits the callbacks between two.
        const std::shared_ptr<InteractionListener> listener = listener_;
        if (AdSettings::LocalOutcome() == LocalAdOutcome::Rewarded) {
            listener->OnVideoComplete();
            listener->OnRewardVerify(true, kRewardAmount, std::string(kRewardName));
        } else {
            listener->OnRewardVerify(false, 0, std::string());
        }
        listener->OnAdClose();
    }

    std::weak_ptr<LocalAdTimer> timer_;
    std::shared_ptr<const LocalAdPlaceholder> placeholder_;
    std::shared_ptr<InteractionListener> listener_;
};

class LocalAdNetworkB::LocalLoader : public AdLoader {
public:
    LocalLoader(std::weak_ptr<LocalAdTimer> timer, std::shared_ptr<const LocalAdPlaceholder> placeholder)
        : timer_(std::move(timer)), placeholder_(std::move(placeholder)) {}

    void LoadRewardVideoAd(const RewardVideoRequest& /*request*/, std::shared_ptr<LoadListener> listener) override {
        const auto timer = timer_.lock();
        if (!timer || !listener) return;
        // The callback sits inside the timer, so a strong pointer in it would keep the timer alive
        // in a cycle. It takes copies, not this, so the loader may go before the answer comes.
        std::weak_ptr<LocalAdTimer> weakTimer = timer_;
        timer->After(AdSettings::LocalLoadSeconds(), [listener, weakTimer, placeholder = placeholder_] {
            if (AdSettings::LocalOutcome() == LocalAdOutcome::Failed) {
                listener->OnError(kFailureCode, "the local ad stand-in fails loads (setting " +
                                                    std::string(AdSettings::kLocalOutcomeKey) + ")");
                return;
            }
            listener->OnRewardVideoAdLoad(std::make_shared<LocalAd>(weakTimer, placeholder));
            // The video finishes caching a frame after it loaded, as the network's SDK does.
            if (const auto later = weakTimer.lock())
                later->After(0.0f, [listener] { listener->OnRewardVideoCached(); });
        });
    }

private:
    std::weak_ptr<LocalAdTimer> timer_;
    std::shared_ptr<const LocalAdPlaceholder> placeholder_;
};

std::shared_ptr<AdNetworkBSdk::AdLoader> LocalAdNetworkB::CreateAdLoader() {
    return std::make_shared<LocalLoader>(timer_, placeholder_);
}

}  // namespace quillfen
