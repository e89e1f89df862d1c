#include "services/AdRewardSystem.h"

#include <string>
#include <utility>

#include "core/EventIds.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "engine/runtime/Engine.h"
#include "services/AdOfferScreen.h"
#include "services/AdService.h"

namespace quillfen {

AdRewardSystem::AdRewardSystem(Links links) : links_(std::move(links)) {}

std::string AdRewardSystem::ActiveSceneName() const {
    if (links_.activeSceneName) return links_.activeSceneName();
    engine::Engine* running = engine::Engine::TryCurrent();
    const engine::Scene* scene = running ? running->Scenes().ActiveScene() : nullptr;
    return scene ? scene->Name() : std::string();
}

AdOfferScreen* AdRewardSystem::FindOfferScreen(std::string_view name) const {
    if (links_.findOfferScreen) return links_.findOfferScreen(name);
    engine::MissingHook::Report(std::string(ClassName) + ".findOfferScreen");
    return nullptr;
}

AdRewardSystem::~AdRewardSystem() {
    if (listening_) Destroy();
}

void AdRewardSystem::Init() {
    AdService& service = AdService::Instance();
    // The service outlives this system: its callbacks reach OnAdsFinished and OnAdLoaded only while the
    // flags, which die with the system, are there.
    std::weak_ptr<Flags> alive = flags_;
    service.SetRewardedFinishedCallback([alive, this](bool hasRewards) {
        if (alive.lock()) OnAdsFinished(hasRewards);
    });
    service.SetRewardedLoadedCallback([alive, this] {
        if (alive.lock()) OnAdLoaded();
    });
    service.LoadRewardedVideo();
    EventCenter::Instance().AddListener(EventIds::ShowAdRequested, this, &AdRewardSystem::OnShowAdRequested);
    listening_ = true;
}

void AdRewardSystem::Destroy() {
    EventCenter::Instance().RemoveListener(EventIds::ShowAdRequested, this, &AdRewardSystem::OnShowAdRequested);
    listening_ = false;
}

void AdRewardSystem::OnShowAdRequested() {
    AdService::Instance().ShowRewardedAd();
}

void AdRewardSystem::OnAdLoaded() {
    flags_->adLoaded = true;
}

void AdRewardSystem::OnAdsFinished(bool hasRewards) {
    engine::Log::Info(kChannel, std::string("OnAdsFinished hasRewards ") + (hasRewards ? "True" : "False"));
    // A later view without reward never takes back one that earned it.
    if (hasRewards) flags_->rewardPending = true;
    flags_->adFinished = true;
}

void AdRewardSystem::FrameUpdate() {
    Flags& flags = *flags_;
    if (flags.adLoaded) {
        flags.adLoaded = false;
        RefreshOffer(AdOfferScreen::kPlayerStatusScreen);
        RefreshOffer(AdOfferScreen::kTraderScreen);
    }
    if (!flags.adFinished) return;
    flags.adFinished = false;
    if (!flags.rewardPending) return;
    PayReward();
    flags.rewardPending = false;
}

void AdRewardSystem::RefreshOffer(std::string_view screenName) {
    if (AdOfferScreen* screen = FindOfferScreen(screenName)) screen->ShowADGroup();
}

void AdRewardSystem::PayReward() {
    if (ActiveSceneName() != kLobbyScene) {
        // Outside the lobby a battle may not be running ("Start", "Loading"):
        // then there are no run coins to pay, but the reward event still goes
        // out, so an earned reward is never dropped without a word.
        const bool paid = links_.grantRunReward && links_.grantRunReward();
        if (!paid) engine::Log::Info(kChannel, "ad reward outside a battle: no run coins granted");
    }
    EventCenter::Instance().Publish(EventIds::AdRewarded);
}

}  // namespace quillfen
