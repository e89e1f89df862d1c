// What AdNetworkB needs of ad network B's SDK: an ad loader that loads one
// rewarded video per request, and the video object that shows itself. The SDK
// keeps the listeners it is given while it uses them and calls them on the main
// thread. The game is served by the local stand-in (LocalAdNetworkB), the
// tests by scripted fakes.
#pragma once

#include <memory>
#include <string>

namespace quillfen {

class AdNetworkBSdk {
public:
    enum class Orientation { Horizontal, Vertical };

    struct RewardVideoRequest {
        std::string slotId;
        bool supportDeepLink = false;
        int imageWidth = 0;
        int imageHeight = 0;
        std::string userId;
        Orientation orientation = Orientation::Vertical;
    };

    class InteractionListener {
    public:
        virtual ~InteractionListener() = default;
        virtual void OnAdShow() = 0;
        virtual void OnAdClose() = 0;
        virtual void OnVideoComplete() = 0;
        virtual void OnVideoError() = 0;
        virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
    };

    class RewardVideoAd {
    public:
        virtual ~RewardVideoAd() = default;
        virtual void SetInteractionListener(std::shared_ptr<InteractionListener> listener) = 0;
        virtual void Show() = 0;
    };

    class LoadListener {
    public:
        virtual ~LoadListener() = default;
        virtual void OnError(int code, const std::string& message) = 0;
        virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
        virtual void OnRewardVideoCached() = 0;
    };

    class AdLoader {
    public:
        virtual ~AdLoader() = default;
        virtual void LoadRewardVideoAd(const RewardVideoRequest& request, std::shared_ptr<LoadListener> listener) = 0;
    };

    virtual ~AdNetworkBSdk() = default;
    virtual std::shared_ptr<AdLoader> CreateAdLoader() = 0;
};

}  // namespace quillfen
