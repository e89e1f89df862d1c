#include "services/AdService.h"

#include "core/Localization.h"
#include "services/AdNetworkA.h"
#include "services/AdNetworkB.h"
#include "services/AdPlatform.h"

namespace quillfen {

namespace {
std::unique_ptr<AdService>& Slot() {
    static std::unique_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& AdService::Instance() {
    if (!Slot()) Slot().reset(new AdService());
    return *Slot();
}

void AdService::Drop() {
    Slot().reset();
}

AdService::AdService() : networkB_(std::make_shared<AdNetworkB>(AdPlatform::NetworkBSdk())) {
    // Network A's hooks are class-wide: setting them neither makes its adapter
    // nor starts its SDK; the first load or show does. The service lives until
    // the platform is replaced, which clears the hooks with it.
    AdNetworkA::onAdFinished = [this](AdFormat format, const std::optional<std::string>& type, double amount) {
        OnNetworkAFinished(format, type, amount);
    };
    AdNetworkA::onAdLoaded = [this](AdFormat format, const std::optional<std::string>& type, double amount) {
        OnNetworkALoaded(format, type, amount);
    };
    networkB_->OnAdCached = [this] { OnNetworkBLoaded(); };
    networkB_->OnAdFinished = [this](bool completed) { OnNetworkBFinished(completed); };
}

AdService::~AdService() {
    AdNetworkA::onAdFinished = nullptr;
    AdNetworkA::onAdLoaded = nullptr;
    networkB_->OnAdCached = nullptr;
    networkB_->OnAdFinished = nullptr;
}

void AdService::LoadRewardedVideoFrom(bool preferred) {
    const bool chinese = AdPlatform::Language() == TextLanguage::cn;
    const AdProvider first = chinese ? AdProvider::B : AdProvider::A;
    const AdProvider other = chinese ? AdProvider::A : AdProvider::B;
    LoadFrom(preferred ? first : other);
}

void AdService::LoadFrom(AdProvider network) {
    if (network == AdProvider::B) {
        networkB_->LoadRewardedVideo();
    } else {
        AdNetworkA::Load(AdFormat::rewardVideo);
    }
}

void AdService::ShowRewardedAd() {
    if (readyProviders_.empty()) {
        AdPlatform::ShowTip(Localization::GetText(kLoadingTipKey));
        LoadRewardedVideoFrom(true);
        return;
    }
    const AdProvider network = readyProviders_.front();
    readyProviders_.pop_front();
    if (network == AdProvider::B) {
        networkB_->ShowRewardedVideo();
    } else {
        // A stale entry (network A no longer holds a video) is used up and shows nothing.
        AdNetworkA::Show(AdFormat::rewardVideo);
    }
}

void AdService::OnNetworkALoaded(AdFormat format, const std::optional<std::string>& /*rewardType*/, double /*amount*/) {
    if (format != AdFormat::rewardVideo) return;
    readyProviders_.push_back(AdProvider::A);
    if (auto loaded = onRewardedLoaded_) loaded();
}

void AdService::OnNetworkAFinished(AdFormat format, const std::optional<std::string>& rewardType, double /*amount*/) {
    // Network A reports a close without a reward type; only an earned reward passes.
    if (format != AdFormat::rewardVideo || !rewardType) return;
    AdNetworkA::Load(AdFormat::rewardVideo);
    if (auto finished = onRewardedFinished_) finished(true);
}

void AdService::OnNetworkBLoaded() {
    readyProviders_.push_back(AdProvider::B);
    if (auto loaded = onRewardedLoaded_) loaded();
}

void AdService::OnNetworkBFinished(bool completed) {
    // On a playback error network B keeps its video, so it can be offered again.
    if (!completed) readyProviders_.push_back(AdProvider::B);
    if (auto finished = onRewardedFinished_) finished(completed);
}

}  // namespace quillfen
