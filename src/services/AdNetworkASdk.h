// What AdNetworkA needs of ad network A's SDK: set-up, one shared rewarded
// video object, interstitials and banners, each with its events. The game is
// served by the local stand-in (LocalAdNetworkA), the tests by scripted fakes.
// The SDK raises every event on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quillfen {

class AdNetworkASdk {
public:
    // The default request: it carries no targeting.
    struct AdRequest {};

    struct Reward {
        std::string type;
        double amount = 0.0;
    };

    struct RewardedVideoEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> started;
        std::function<void(const Reward& reward)> rewarded;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    // Events of interstitials and banners.
    struct AdEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void()> leftApplication;
    };

    class RewardedVideo {
    public:
        virtual ~RewardedVideo() = default;
        virtual void SetEvents(RewardedVideoEvents events) = 0;
        virtual void Load(const AdRequest& request, std::string_view unitId) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    class Interstitial {
    public:
        virtual ~Interstitial() = default;
        virtual void SetEvents(AdEvents events) = 0;
        virtual void Load(const AdRequest& request) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;
    };

    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void SetEvents(AdEvents events) = 0;
        virtual void Load(const AdRequest& request) = 0;
        virtual void Destroy() = 0;
    };

    // As wide as the screen.
    enum class BannerSize { Smart };
    enum class BannerPosition { Top };

    virtual ~AdNetworkASdk() = default;
    // The phone option that pauses the app while a full-screen ad is on screen.
    virtual void SetPauseAppWhileFullScreen(bool pause) = 0;
    virtual void Initialize(std::string_view applicationId) = 0;
    virtual RewardedVideo& SharedRewardedVideo() = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view unitId) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(std::string_view unitId, BannerSize size, BannerPosition position) = 0;
};

}  // namespace quillfen
