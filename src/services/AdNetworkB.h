// The adapter of ad network B: one rewarded video at a time. A load sends one
// request (none while loading or while an ad is held); the ad service hears of
// the video only once the SDK has cached it, and of the view through
// OnAdFinished: true when the video played to its end, false on a playback
// error (the ad is kept, so it can be shown again). Owned by the ad service.
// Main thread only, like the SDK's callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/AdNetworkBSdk.h"

namespace quillfen {

class AdNetworkB : public std::enable_shared_from_this<AdNetworkB> {
public:
    static constexpr int kImageWidth = 1920;
    static constexpr int kImageHeight = 1080;

    // Listens to one load request for its owner.
    class LoadListener : public AdNetworkBSdk::LoadListener {
    public:
        explicit LoadListener(std::weak_ptr<AdNetworkB> owner) : owner_(std::move(owner)) {}
        void OnError(int code, const std::string& message) override;
        void OnRewardVideoAdLoad(std::shared_ptr<AdNetworkBSdk::RewardVideoAd> ad) override;
        void OnRewardVideoCached() override;

    private:
        std::weak_ptr<AdNetworkB> owner_;
    };

    // Listens to one loaded ad for its owner.
    class InteractionListener : public AdNetworkBSdk::InteractionListener {
    public:
        explicit InteractionListener(std::weak_ptr<AdNetworkB> owner) : owner_(std::move(owner)) {}
        void OnAdShow() override;
        void OnAdClose() override;
        void OnVideoComplete() override;
        void OnVideoError() override;
        void OnRewardVerify(bool verified, int amount, const std::string& name) override;

    private:
        std::weak_ptr<AdNetworkB> owner_;
    };

    explicit AdNetworkB(std::shared_ptr<AdNetworkBSdk> sdk);

    std::function<void()> OnAdCached;
    std::function<void(bool completed)> OnAdFinished;

    void LoadRewardedVideo();
    void ShowRewardedVideo();

    // Test seam: the network tests read the rewarded video's state.
    bool IsLoading() const { return loading_; }
    bool HoldsAd() const { return currentAd_ != nullptr; }

private:
    std::shared_ptr<AdNetworkBSdk> sdk_;
    std::shared_ptr<AdNetworkBSdk::AdLoader> adLoader_;
    std::shared_ptr<AdNetworkBSdk::RewardVideoAd> currentAd_;
    bool loading_ = false;
};

}  // namespace quillfen
