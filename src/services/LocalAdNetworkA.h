// The local stand-in for ad network A's SDK: loads answer after the load delay
// setting, a rewarded view runs for the view-length setting behind the ad
// placeholder it was built with, and the outcome setting decides what it answers (rewarded: the
// reward then the close; skipped: the close only; failed: the load fails).
// Interstitials and banners load and close the same way. Events come from the
// engine's frame loop, on the main thread.
#pragma once

#include <memory>
#include <string>

#include "services/AdNetworkASdk.h"
#include "services/LocalAdPlaceholder.h"
#include "services/LocalAdTimer.h"

namespace quillfen {

class LocalAdNetworkA : public AdNetworkASdk {
public:
    static constexpr std::string_view kRewardType = "coins";
    static constexpr double kRewardAmount = 1.0;

    // The views run behind the given placeholder (default: the UI manager's).
    explicit LocalAdNetworkA(LocalAdPlaceholder placeholder = {});
    ~LocalAdNetworkA() override;

    void SetPauseAppWhileFullScreen(bool pause) override { pauseWhileFullScreen_ = pause; }
    void Initialize(std::string_view applicationId) override;
    RewardedVideo& SharedRewardedVideo() override;
    std::unique_ptr<Interstitial> CreateInterstitial(std::string_view unitId) override;
    std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size, BannerPosition position) override;

private:
    class LocalRewardedVideo;
    class LocalInterstitial;
    class LocalBanner;

    LocalAdTimer timer_;
    LocalAdPlaceholder placeholder_;
    std::unique_ptr<LocalRewardedVideo> rewarded_;
    bool pauseWhileFullScreen_ = false;
};

}  // namespace quillfen
