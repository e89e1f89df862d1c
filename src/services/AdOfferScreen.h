// A screen that offers a rewarded ad during a run (the player status HUD, the
// trader): after a video has loaded, the ad reward system asks each open one to
// lay out its offer again. The screens derive from this next to their screen base.
#pragma once

#include <string_view>

namespace quillfen {

class AdOfferScreen {
public:
    static constexpr std::string_view kPlayerStatusScreen = "PlayerStatusUI";
    static constexpr std::string_view kTraderScreen = "TraderUI";

    virtual ~AdOfferScreen() = default;
    // Shows the offer when a video is ready, else asks the ad service for one.
    virtual void ShowADGroup() = 0;
};

}  // namespace quillfen
