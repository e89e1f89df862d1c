// The adapter of ad network A: rewarded videos for the ad service, plus the
// banner and interstitial paths that nothing in the game requests. One
// class-wide adapter, created (and its SDK initialised) by the first Load or
// Show. Two class-wide flags keep rewarded requests from piling up; the hooks
// tell the ad service what happened. On the preferred network (any language but
// Chinese) a failed load is handed to network B once and a closed video is
// requested again at once. Main thread only, like the SDK's events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/AdFormat.h"
#include "services/AdNetworkASdk.h"

namespace quillfen {

class AdNetworkA : public std::enable_shared_from_this<AdNetworkA> {
public:
    // The reward type is set (with its amount) only when a rewarded video earned its reward.
    using AdEventHandler =
        std::function<void(AdFormat format, const std::optional<std::string>& rewardType, double rewardAmount)>;

    // Class-wide hooks; raising one that is not set does nothing.
    static inline AdEventHandler onAdLoaded;
    static inline AdEventHandler onAdFinished;

    // The adapter; the first call creates it and initialises the SDK.
    static AdNetworkA& Instance();
    static void Load(AdFormat format);
    // True when an ad of the format was shown (a banner always is).
    static bool Show(AdFormat format);

    // Test seam: the network tests read the rewarded video's state.
    static bool RewardedRequestInFlight() { return rewardedRequestInFlight; }
    static bool RewardedLoaded() { return rewardedLoaded; }

    // Made only by Instance(): the token is complete only in the adapter's source.
    struct Token;
    explicit AdNetworkA(const Token&) {}
    AdNetworkA(const AdNetworkA&) = delete;
    AdNetworkA& operator=(const AdNetworkA&) = delete;
    ~AdNetworkA();

private:
    friend class AdPlatform;
    // Forgets the adapter, the flags and the hooks (a new platform takes over).
    static void Drop();

    void Initialize();
    void RequestRewardedVideo();
    void LoadInterstitial();
    void LoadBanner();
    void OnInterstitialClosed();

    static void OnRewardedLoaded();
    static void OnRewardedFailedToLoad();
    static void OnRewardedRewarded(const AdNetworkASdk::Reward& reward);
    static void OnRewardedClosed();
    static void Raise(const AdEventHandler& hook, AdFormat format,
                      const std::optional<std::string>& type = std::nullopt, double amount = 0.0);

    static inline bool rewardedRequestInFlight = false;
    static inline bool rewardedLoaded = false;

    AdNetworkASdk* sdk_ = nullptr;
    std::unique_ptr<AdNetworkASdk::Banner> bannerView_;
    std::unique_ptr<AdNetworkASdk::Interstitial> interstitialAd_;
    AdNetworkASdk::RewardedVideo* rewardedVideoAd_ = nullptr;
};

}  // namespace quillfen
