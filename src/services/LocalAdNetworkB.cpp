#include "services/LocalAdNetworkB.h"

#include <string>
#include <utility>

#include "services/AdSettings.h"
#include "services/LocalAdPlaceholder.h"

namespace quillfen {

class LocalAdNetworkB::LocalAd : public RewardVideoAd, public std::enable_shared_from_this<LocalAd> {
public:
    explicit LocalAd(std::weak_ptr<LocalAdTimer> timer) : timer_(std::move(timer)) {}

    void SetInteractionListener(std::shared_ptr<InteractionListener> listener) override {
        listener_ = std::move(listener);
    }

    void Show() override {
        const auto timer = timer_.lock();
        if (!timer) return;
        const float seconds = AdSettings::LocalShowSeconds();
        if (listener_) listener_->OnAdShow();
        LocalAdPlaceholder::Show(seconds);
        timer->After(seconds, [self = shared_from_this()] { self->Finish(); });
    }

private:
    void Finish() {
        LocalAdPlaceholder::Hide();
        if (!listener_) return;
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
    std::shared_ptr<InteractionListener> listener_;
};

class LocalAdNetworkB::LocalLoader : public AdLoader {
public:
    explicit LocalLoader(std::weak_ptr<LocalAdTimer> timer) : timer_(std::move(timer)) {}

    void LoadRewardVideoAd(const RewardVideoRequest& /*request*/, std::shared_ptr<LoadListener> listener) override {
        const auto timer = timer_.lock();
        if (!timer || !listener) return;
        std::weak_ptr<LocalAdTimer> weakTimer = timer_;
        timer->After(AdSettings::LocalLoadSeconds(), [listener, weakTimer] {
            if (AdSettings::LocalOutcome() == LocalAdOutcome::Failed) {
                listener->OnError(kFailureCode, "the local ad stand-in fails loads (setting " +
                                                    std::string(AdSettings::kLocalOutcomeKey) + ")");
                return;
            }
            listener->OnRewardVideoAdLoad(std::make_shared<LocalAd>(weakTimer));
            // The video finishes caching a frame after it loaded, as the network's SDK does.
            if (const auto later = weakTimer.lock())
                later->After(0.0f, [listener] { listener->OnRewardVideoCached(); });
        });
    }

private:
    std::weak_ptr<LocalAdTimer> timer_;
};

std::shared_ptr<AdNetworkBSdk::AdLoader> LocalAdNetworkB::CreateAdLoader() {
    return std::make_shared<LocalLoader>(timer_);
}

}  // namespace quillfen
