/*
 * Takes one rewarded video at a time through its life: LoadRewardedVideo requests it, LoadListener
 * stores it in currentAd_, ShowRewardedVideo plays it, and InteractionListener reports the result
 * and releases it. currentAd_ and loading_ together block a second request. Both listeners hold
 * the adapter weakly, so a callback that arrives after its destruction does nothing.
 */
#include "services/AdNetworkB.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/AdPlatform.h"
#include "services/AdService.h"
#include "services/AdSettings.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "ads";
}  // namespace

AdNetworkB::AdNetworkB(std::shared_ptr<AdNetworkBSdk> sdk) : sdk_(std::move(sdk)) {}

void AdNetworkB::LoadRewardedVideo() {
    if (currentAd_) {
        engine::Log::Info(kChannel, "广告已经加载");
        return;
    }
    if (loading_) {
        engine::Log::Info(kChannel, "广告正在加载中");
        return;
    }
    AdNetworkBSdk::RewardVideoRequest request;
    request.slotId = AdSettings::NetworkBRewardedSlotId();
    request.supportDeepLink = true;
    request.imageWidth = kImageWidth;
    request.imageHeight = kImageHeight;
    request.userId = "";
    request.orientation = AdNetworkBSdk::Orientation::Horizontal;
    // Set before the loader is called, so that an answer given inside the call can clear it. The
    // loader is created once and reused.
    loading_ = true;
    if (!adLoader_) adLoader_ = sdk_->CreateAdLoader();
    if (!adLoader_) {
        // No loader means no answer will ever come: stay able to ask again.
        loading_ = false;
        engine::Log::Error(kChannel, "OnRewardError: the ad loader could not be created");
        return;
    }
    // The adapter must be held by a shared_ptr. Otherwise the listener's lock fails, its callbacks
    // return early and loading_ is never cleared.
    adLoader_->LoadRewardVideoAd(request, std::make_shared<LoadListener>(weak_from_this()));
}

void AdNetworkB::ShowRewardedVideo() {
    // Showing keeps currentAd_; OnRewardVerify releases it.
    if (currentAd_) {
        currentAd_->Show();
    } else {
        engine::Log::Error(kChannel, "请先加载广告");
    }
}

// --- load callbacks ---

void AdNetworkB::LoadListener::OnError(int /*code*/, const std::string& message) {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Error(kChannel, "OnRewardError: " + message);
    // Cleared before the ad service is asked, since a request that came back to this adapter would
    // otherwise stop at the loading check.
    owner->loading_ = false;
    if (AdPlatform::Language() == TextLanguage::cn) AdService::Instance().LoadRewardedVideoFrom(false);
}

void AdNetworkB::LoadListener::OnRewardVideoAdLoad(std::shared_ptr<AdNetworkBSdk::RewardVideoAd> ad) {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Info(kChannel, "OnRewardVideoAdLoad");
    // The listener is attached before the ad is stored, so an ad that can be shown already reports
    // its events. A null ad leaves currentAd_ empty, and the next load asks again.
    if (ad) ad->SetInteractionListener(std::make_shared<InteractionListener>(owner_));
    owner->currentAd_ = std::move(ad);
    owner->loading_ = false;
}

void AdNetworkB::LoadListener::OnRewardVideoCached() {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Info(kChannel, "OnRewardVideoCached");
    // Calls a copy, so the hook may be replaced while it runs.
    if (auto cached = owner->OnAdCached) cached();
}

// --- interaction callbacks ---

void AdNetworkB::InteractionListener::OnAdShow() {
    if (owner_.lock()) engine::Log::Info(kChannel, "rewardVideoAd show");
}

void AdNetworkB::InteractionListener::OnAdClose() {
    if (owner_.lock()) engine::Log::Info(kChannel, "rewardVideoAd close");
}

void AdNetworkB::InteractionListener::OnVideoComplete() {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Info(kChannel, "rewardVideoAd complete");
    // Reports how playback ended: true here, false from OnVideoError.
    if (auto finished = owner->OnAdFinished) finished(true);
}

void AdNetworkB::InteractionListener::OnVideoError() {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Error(kChannel, "rewardVideoAd error");
    if (auto finished = owner->OnAdFinished) finished(false);
}

void AdNetworkB::InteractionListener::OnRewardVerify(bool verified, int /*amount*/, const std::string& /*name*/) {
    auto owner = owner_.lock();
    if (!owner) return;
    engine::Log::Info(kChannel, std::string("verify:") + (verified ? "True" : "False"));
    // Released whatever the verdict, and before the reload, because LoadRewardedVideo returns
    // early while an ad is held.
    owner->currentAd_.reset();
    if (AdPlatform::Language() == TextLanguage::cn) owner->LoadRewardedVideo();
}

}  // namespace quillfen
