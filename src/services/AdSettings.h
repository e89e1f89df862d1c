// The ad networks' identifiers and the local stand-in's behaviour, read from the
// player's settings store (engine settings) with the game's defaults when a key
// is absent or no engine runs. The identifiers are never logged.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

// What the local ad stand-in answers: a view that earns its reward, a view
// closed before its end, or a load that fails.
enum class LocalAdOutcome { Rewarded, Skipped, Failed };

class AdSettings {
public:
    static constexpr std::string_view kNetworkAAppIdKey = "Ads_NetworkA_AppId";
    static constexpr std::string_view kNetworkABannerUnitKey = "Ads_NetworkA_BannerUnitId";
    static constexpr std::string_view kNetworkAInterstitialUnitKey = "Ads_NetworkA_InterstitialUnitId";
    static constexpr std::string_view kNetworkARewardedUnitKey = "Ads_NetworkA_RewardedUnitId";
    static constexpr std::string_view kNetworkBRewardedSlotKey = "Ads_NetworkB_RewardedSlotId";
    static constexpr std::string_view kLocalOutcomeKey = "Ads_Local_Outcome";
    static constexpr std::string_view kLocalLoadSecondsKey = "Ads_Local_LoadSeconds";
    static constexpr std::string_view kLocalShowSecondsKey = "Ads_Local_ShowSeconds";

    // Network A's identifiers: a prefix and the publisher's 16 digits, then "~"
    // and 10 digits for the application or "/" and 10 digits for an ad unit.
    // The defaults are placeholders of that form until the game is registered.
    static constexpr std::string_view kDefaultNetworkAAppId = "adnet-a-pub-0000000000000000~0000000000";
    static constexpr std::string_view kDefaultNetworkABannerUnit = "adnet-a-pub-0000000000000000/0000000001";
    static constexpr std::string_view kDefaultNetworkAInterstitialUnit = "adnet-a-pub-0000000000000000/0000000002";
    static constexpr std::string_view kDefaultNetworkARewardedUnit = "adnet-a-pub-0000000000000000/0000000003";
    // Network B's rewarded-video slot: 9 decimal digits.
    static constexpr std::string_view kDefaultNetworkBRewardedSlot = "000000001";
    static constexpr float kDefaultLocalLoadSeconds = 0.5f;
    static constexpr float kDefaultLocalShowSeconds = 2.0f;

    static std::string NetworkAAppId();
    static std::string NetworkABannerUnitId();
    static std::string NetworkAInterstitialUnitId();
    static std::string NetworkARewardedUnitId();
    static std::string NetworkBRewardedSlotId();

    // "rewarded" (the default), "skipped" or "failed"; any other text is
    // warned about and read as the default.
    static LocalAdOutcome LocalOutcome();
    static LocalAdOutcome ParseOutcome(std::string_view text);
    // Seconds until a load answers and how long a view runs; a negative or
    // non-finite value reads as the default.
    static float LocalLoadSeconds();
    static float LocalShowSeconds();

    // A stored string, or the fallback when absent or no engine runs.
    static std::string Text(std::string_view key, std::string_view fallback);
};

}  // namespace quillfen
