// Connects the ad service to the game. A meta system: the meta system hub
// registers it last, initialises it with the others, calls FrameUpdate once per
// rendered frame (after the player data system) and destroys it at the end.
//
// At Init it gives the ad service its two callbacks, asks for the first video
// and listens to the offer buttons' show-ad request. The ad service's callbacks
// only set flags; the next FrameUpdate does the rest: after a load it lets the
// open in-run offer screens lay out their offers, and after a view that earned
// its reward it pays once: during a run the running battle's mode grants 3 to 5
// coins, then (in every scene) the ad-reward event goes out, on which the
// screens hide their offers and the lobby's start screen pays its card pack.
//
// The battle and the screens sit above this layer, so the system reaches them
// through the Links it is built with: the app hands in the coin grant of the
// run layer (RunAdRewardLink) as it composes the lobby, and the offer screens
// are found through the UI manager by name unless a lookup is given. Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class AdOfferScreen;

class AdRewardSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "AdRewardSystem";
    static constexpr std::string_view kLobbyScene = "Lobby";
    static constexpr std::string_view kChannel = "ads";

    struct Links {
        // Pays the running battle's mode its ad reward; false when no battle mode
        // is running. Empty: no battle can run, so no coins.
        std::function<bool()> grantRunReward;
        // The open offer screen of the name, or null when it is not open; the app's root gives the UI
        // manager's. Empty: reported as a missing join ("AdRewardSystem.findOfferScreen").
        std::function<AdOfferScreen*(std::string_view screenName)> findOfferScreen;
        // The active scene's name. Empty: the engine's active scene (none without an engine).
        std::function<std::string()> activeSceneName;
    };

    explicit AdRewardSystem(Links links = {});
    ~AdRewardSystem() override;
    // The callbacks Init gives the ad service name this system, so it stays where it was made.
    AdRewardSystem(const AdRewardSystem&) = delete;
    AdRewardSystem& operator=(const AdRewardSystem&) = delete;

    void Init() override;
    void Destroy() override;
    void FrameUpdate();

    void OnShowAdRequested();
    // What the ad service reports, as its loaded and finished callbacks hand it on: each only sets the flags
    // that the next FrameUpdate consumes.
    void OnAdLoaded();
    void OnAdsFinished(bool hasRewards);

    // Test seam: the reward tests read the flags and the links the start-up gave.
    bool AdLoaded() const { return flags_->adLoaded; }
    bool AdFinished() const { return flags_->adFinished; }
    bool RewardPending() const { return flags_->rewardPending; }
    const Links& GetLinks() const { return links_; }

private:
    struct Flags {
        bool adLoaded = false;
        bool adFinished = false;
        bool rewardPending = false;
    };

    void RefreshOffer(std::string_view screenName);
    void PayReward();
    std::string ActiveSceneName() const;
    AdOfferScreen* FindOfferScreen(std::string_view name) const;

    Links links_;

    // The ad service keeps its callbacks after this system is gone; they hold
    // the flags weakly and call the system only while they are there, so a late
    // report reaches nothing.
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    bool listening_ = false;
};

}  // namespace quillfen
