// The game's one entry point to rewarded video ads. Two networks sit behind
// one first-in, first-out queue of networks that hold a loaded video: network B
// is asked first when the player's language is Chinese, network A otherwise,
// and a network whose load fails hands the request once to the other one (the
// adapters do that). The ad reward system gives the service its two callbacks;
// screens ask whether a video is ready, ask for a load, and ask for a view.
//
// One instance, made on first use of Instance() and kept until the end (a new
// ad platform, AdPlatform::Use, drops it). Main thread only: the networks
// report on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/AdFormat.h"
#include "services/AdProvider.h"

namespace quillfen {

class AdNetworkB;

class AdService {
public:
    static constexpr std::string_view kLoadingTipKey = "TIP_AD_loading";

    static AdService& Instance();

    void LoadRewardedVideo() { LoadRewardedVideoFrom(true); }
    // Asks the preferred network for the language (true) or the other one (false).
    void LoadRewardedVideoFrom(bool preferred);
    bool IsRewardedVideoReady() const { return !readyProviders_.empty(); }
    // Shows the oldest ready video; with none, the loading tip and a load from
    // the preferred network. The outcome comes later, through the networks.
    void ShowRewardedAd();
    void SetRewardedLoadedCallback(std::function<void()> callback) { onRewardedLoaded_ = std::move(callback); }
    void SetRewardedFinishedCallback(std::function<void(bool hasRewards)> callback) {
        onRewardedFinished_ = std::move(callback);
    }

    // Test seam: the ad tests read which networks are ready and drive network B.
    const std::deque<AdProvider>& ReadyProviders() const { return readyProviders_; }
    AdNetworkB& NetworkB() { return *networkB_; }

    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    ~AdService();

private:
    friend class AdPlatform;
    AdService();
    static void Drop();

    void OnNetworkALoaded(AdFormat format, const std::optional<std::string>& rewardType, double amount);
    void OnNetworkAFinished(AdFormat format, const std::optional<std::string>& rewardType, double amount);
    void OnNetworkBLoaded();
    void OnNetworkBFinished(bool completed);
    void LoadFrom(AdProvider network);

    std::shared_ptr<AdNetworkB> networkB_;
    std::deque<AdProvider> readyProviders_;
    std::function<void(bool)> onRewardedFinished_;
    std::function<void()> onRewardedLoaded_;
};

}  // namespace quillfen
