// What serves the ads: the two networks' SDKs, the player's language that picks
// the network, and the tip the ad service shows. The game uses the defaults
// (the local stand-ins, Localization's language, the UI manager's tip); tests
// put in scripted fakes with Use. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/TextLanguage.h"

namespace quillfen {

class AdNetworkASdk;
class AdNetworkBSdk;

class AdPlatform {
public:
    struct Parts {
        std::shared_ptr<AdNetworkASdk> networkA;                // null: the local stand-in
        std::shared_ptr<AdNetworkBSdk> networkB;                // null: the local stand-in
        std::function<TextLanguage()> language;                 // empty: Localization's language
        std::function<void(std::string_view message)> showTip;  // empty: UIManager::ShowTip
    };

    // Replaces the parts and drops the ad service and network A's adapter (their
    // hooks, flags and queue), so the next use builds them anew on these parts.
    static void Use(Parts parts);

    static AdNetworkASdk& NetworkASdk();
    static std::shared_ptr<AdNetworkBSdk> NetworkBSdk();
    static TextLanguage Language();
    static void ShowTip(std::string_view message);
};

}  // namespace quillfen
