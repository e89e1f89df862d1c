/*
 * Drives ad network A through one lazily created adapter. Load and Show fetch it through Instance,
 * whose first call wires the SDK's rewarded events to static handlers; these update the two
 * class-wide flags and raise the hooks. The rewarded video is a single object borrowed from the
 * SDK, while banners and interstitials are owned here and replaced on each load.
 */
#include "services/AdNetworkA.h"

#include <utility>

#include "services/AdPlatform.h"
#include "services/AdService.h"
#include "services/AdSettings.h"

namespace quillfen {

// make_shared needs a public constructor; defining the token only here keeps other sources from
// calling it.
struct AdNetworkA::Token {};

namespace {
std::shared_ptr<AdNetworkA>& Slot() {
    static std::shared_ptr<AdNetworkA> adapter;
    return adapter;
}
}  // namespace

// The rewarded video is left alone because the SDK owns it.
AdNetworkA::~AdNetworkA() {
    if (bannerView_) bannerView_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
}

AdNetworkA& AdNetworkA::Instance() {
    if (!Slot()) {
        // The slot is filled before Initialize runs, so a call to Instance during set-up finds
        // this adapter instead of starting a second one.
        Slot() = std::make_shared<AdNetworkA>(Token{});
        Slot()->Initialize();
    }
    return *Slot();
}

void AdNetworkA::Drop() {
    Slot().reset();
    // The flags and hooks are static and outlive the adapter. A request flag left true would make
    // the next adapter skip its rewarded loads.
    rewardedRequestInFlight = false;
    rewardedLoaded = false;
    onAdLoaded = nullptr;
    onAdFinished = nullptr;
}

void AdNetworkA::Initialize() {
    sdk_ = &AdPlatform::NetworkASdk();
    sdk_->SetPauseAppWhileFullScreen(true);
    sdk_->Initialize(AdSettings::NetworkAAppId());
    rewardedVideoAd_ = &sdk_->SharedRewardedVideo();
    AdNetworkASdk::RewardedVideoEvents events;
    // These lambdas capture nothing: the SDK's shared video may outlive the adapter, and the
    // static handlers need no instance.
    events.loaded = [] { OnRewardedLoaded(); };
    events.failedToLoad = [](const std::string&) { OnRewardedFailedToLoad(); };
    events.opening = [] {};
    events.started = [] {};
    events.rewarded = [](const AdNetworkASdk::Reward& reward) { OnRewardedRewarded(reward); };
    events.closed = [] { OnRewardedClosed(); };
    events.leftApplication = [] {};
    rewardedVideoAd_->SetEvents(std::move(events));
}

void AdNetworkA::Load(AdFormat format) {
    AdNetworkA& adapter = Instance();
    switch (format) {
        case AdFormat::rewardVideo:
            // Three calls before the first answer send one request, and a video that is already
            // loaded sends none.
            if (!rewardedRequestInFlight && !rewardedLoaded) adapter.RequestRewardedVideo();
            break;
        case AdFormat::interstitial:
            adapter.LoadInterstitial();
            break;
        case AdFormat::banner:
            adapter.LoadBanner();
            break;
    }
}

bool AdNetworkA::Show(AdFormat format) {
    AdNetworkA& adapter = Instance();
    switch (format) {
        case AdFormat::banner:
            // The banner interface has no show step, so showing one means loading a fresh one.
            adapter.LoadBanner();
            return true;
        case AdFormat::interstitial:
            if (adapter.interstitialAd_ && adapter.interstitialAd_->IsLoaded()) {
                adapter.interstitialAd_->Show();
                return true;
            }
            return false;
        case AdFormat::rewardVideo:
            // The SDK's own answer counts here, not the loaded flag.
            if (adapter.rewardedVideoAd_ && adapter.rewardedVideoAd_->IsLoaded()) {
                adapter.rewardedVideoAd_->Show();
                return true;
            }
            return false;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

void AdNetworkA::RequestRewardedVideo() {
    // Set before Load, so that an answer raised inside the call can clear it. Set afterwards, it
    // would stay true and block later loads.
    rewardedRequestInFlight = true;
    rewardedVideoAd_->Load(AdNetworkASdk::AdRequest{}, AdSettings::NetworkARewardedUnitId());
}

void AdNetworkA::LoadInterstitial() {
    if (interstitialAd_) interstitialAd_->Destroy();
    interstitialAd_ = sdk_->CreateInterstitial(AdSettings::NetworkAInterstitialUnitId());
    if (!interstitialAd_) return;
    // A strong pointer in the event would close a cycle, with the adapter owning the ad and the
    // ad's events owning the adapter.
    std::weak_ptr<AdNetworkA> self = weak_from_this();
    AdNetworkASdk::AdEvents events;
    events.loaded = [] {};
    events.failedToLoad = [](const std::string&) {};
    events.opening = [] {};
    events.closed = [self] {
        if (auto adapter = self.lock()) adapter->OnInterstitialClosed();
    };
    events.leftApplication = [] {};
    interstitialAd_->SetEvents(std::move(events));
    interstitialAd_->Load(AdNetworkASdk::AdRequest{});
}

void AdNetworkA::LoadBanner() {
    if (bannerView_) bannerView_->Destroy();
    bannerView_ = sdk_->CreateBanner(AdSettings::NetworkABannerUnitId(), AdNetworkASdk::BannerSize::Smart,
                                     AdNetworkASdk::BannerPosition::Top);
    if (!bannerView_) return;
    AdNetworkASdk::AdEvents events;
    // Only class-wide hooks are needed here, so no pointer to the adapter is captured.
    events.loaded = [] { Raise(onAdLoaded, AdFormat::banner); };
    events.failedToLoad = [](const std::string&) {};
    events.opening = [] {};
    events.closed = [] { Raise(onAdFinished, AdFormat::banner); };
    events.leftApplication = [] {};
    bannerView_->SetEvents(std::move(events));
    bannerView_->Load(AdNetworkASdk::AdRequest{});
}

void AdNetworkA::OnInterstitialClosed() {
    Raise(onAdFinished, AdFormat::interstitial);
    LoadInterstitial();
}

void AdNetworkA::OnRewardedLoaded() {
    // Both flags change before the hook runs, so a hook that calls Load sees the loaded video and
    // sends no second request.
    rewardedRequestInFlight = false;
    rewardedLoaded = true;
    Raise(onAdLoaded, AdFormat::rewardVideo);
}

void AdNetworkA::OnRewardedFailedToLoad() {
    // With both flags down, a later Load can send a new request, whatever the language.
    rewardedRequestInFlight = false;
    rewardedLoaded = false;
    // Network A is the preferred network outside Chinese: hand the request over once.
    if (AdPlatform::Language() != TextLanguage::cn) AdService::Instance().LoadRewardedVideoFrom(false);
}

// A video that is both rewarded and closed reaches onAdFinished twice: here with a type and
// amount, and from OnRewardedClosed with no type and 0. Listeners must check the type before
// paying.
void AdNetworkA::OnRewardedRewarded(const AdNetworkASdk::Reward& reward) {
    rewardedLoaded = false;
    Raise(onAdFinished, AdFormat::rewardVideo, reward.type, reward.amount);
}

void AdNetworkA::OnRewardedClosed() {
    rewardedLoaded = false;
    // Slot is tested instead of calling Instance, which would create a new adapter if the hook had
    // led to the old one being dropped.
    Raise(onAdFinished, AdFormat::rewardVideo);
    // As the preferred network, keep a video coming without waiting for a caller.
    if (AdPlatform::Language() != TextLanguage::cn && Slot()) Slot()->RequestRewardedVideo();
}

void AdNetworkA::Raise(const AdEventHandler& hook, AdFormat format, const std::optional<std::string>& type,
                       double amount) {
    // A copy: the hook may be replaced while it runs.
    if (AdEventHandler call = hook) call(format, type, amount);
}

}  // namespace quillfen
