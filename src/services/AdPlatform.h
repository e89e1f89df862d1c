// What serves the ads: the two networks' SDKs, the player's language that picks
// the network, the tip the ad service shows and what the local stand-ins show
// while their "ad" runs. Without parts given, the local stand-ins serve and the
// language is Localization's; the tip and the stand-ins' overlay are screens,
// which this layer links none of: the app's root gives them at its start (the
// parts a test put in stay), and one missing is reported as a missing join.
// Tests put in scripted fakes with Use. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/TextLanguage.h"
#include "services/LocalAdPlaceholder.h"

namespace quillfen {

class AdNetworkASdk;
class AdNetworkBSdk;

class AdPlatform {
public:
    struct Parts {
        std::shared_ptr<AdNetworkASdk> networkA;                // null: the local stand-in
        std::shared_ptr<AdNetworkBSdk> networkB;                // null: the local stand-in
        std::function<TextLanguage()> language;                 // empty: Localization's language
        std::function<void(std::string_view message)> showTip;  // empty: reported as "AdPlatform.showTip"
        // What the local stand-ins built here show while their "ad" runs.
        LocalAdPlaceholder::Presenter placeholder;
    };

    // Replaces the parts and drops the ad service and network A's adapter (their
    // hooks, flags and queue), so the next use builds them anew on these parts.
    static void Use(Parts parts);
    // The parts in use (the app's root fills the screens' parts a test left empty).
    static const Parts& Current();

    static AdNetworkASdk& NetworkASdk();
    static std::shared_ptr<AdNetworkBSdk> NetworkBSdk();
    static TextLanguage Language();
    static void ShowTip(std::string_view message);
};

}  // namespace quillfen
