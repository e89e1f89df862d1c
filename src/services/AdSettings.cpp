#include "services/AdSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace quillfen {

namespace {

constexpr std::string_view kChannel = "ads";

float Seconds(std::string_view key, float fallback) {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (running == nullptr || !running->Settings().Has(key)) return fallback;
    const float value = running->Settings().GetFloat(key, fallback);
    // The sign test alone would let positive infinity through, hence isfinite. For the load time,
    // a stored -1 gives 0.5, while a stored 0 is kept.
    return std::isfinite(value) && value >= 0.0f ? value : fallback;
}

}  // namespace

std::string AdSettings::Text(std::string_view key, std::string_view fallback) {
    engine::Engine* running = engine::Engine::TryCurrent();
    // The null test must come first, since Has is called through the pointer.
    if (running == nullptr || !running->Settings().Has(key)) return std::string(fallback);
    return running->Settings().GetString(key, fallback);
}

std::string AdSettings::NetworkAAppId() {
    return Text(kNetworkAAppIdKey, kDefaultNetworkAAppId);
}
std::string AdSettings::NetworkABannerUnitId() {
    return Text(kNetworkABannerUnitKey, kDefaultNetworkABannerUnit);
}
std::string AdSettings::NetworkAInterstitialUnitId() {
    return Text(kNetworkAInterstitialUnitKey, kDefaultNetworkAInterstitialUnit);
}
std::string AdSettings::NetworkARewardedUnitId() {
    return Text(kNetworkARewardedUnitKey, kDefaultNetworkARewardedUnit);
}
std::string AdSettings::NetworkBRewardedSlotId() {
    return Text(kNetworkBRewardedSlotKey, kDefaultNetworkBRewardedSlot);
}

// The match is exact and case-sensitive: "Skipped" with a capital logs the warning and yields
// Rewarded, as does an empty text.
LocalAdOutcome AdSettings::ParseOutcome(std::string_view text) {
    if (text == "rewarded") return LocalAdOutcome::Rewarded;
    if (text == "skipped") return LocalAdOutcome::Skipped;
    if (text == "failed") return LocalAdOutcome::Failed;
    engine::Log::Warning(kChannel, "the setting " + std::string(kLocalOutcomeKey) + " is \"" + std::string(text) +
                                       "\", not rewarded, skipped or failed; the stand-in rewards the view");
    return LocalAdOutcome::Rewarded;
}

LocalAdOutcome AdSettings::LocalOutcome() {
    // The fallback is a text ParseOutcome knows, so an absent key causes no warning.
    return ParseOutcome(Text(kLocalOutcomeKey, "rewarded"));
}

float AdSettings::LocalLoadSeconds() {
    return Seconds(kLocalLoadSecondsKey, kDefaultLocalLoadSeconds);
}
float AdSettings::LocalShowSeconds() {
    return Seconds(kLocalShowSecondsKey, kDefaultLocalShowSeconds);
}

}  // namespace quillfen
