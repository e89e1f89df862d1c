// The event-centre keys of the explore dialogs and traders, with their
// arguments. The dialog screens, the trader screen and the audio manager
// listen to them.
#pragma once
#include <string_view>

#include "battle/world/RunEventKeys.h"
#include "core/EventCenter.h"

namespace quillfen {

struct ExploreEventKeys {
    // []: an option was chosen; the dialog screen hides its frame and stays open.
    static constexpr EventKey<> DialogChosen{"8635cc728ae73be14ee4fed8474a3381"};
    // []: the dialog step ended; the dialog and dialog result screens close.
    static constexpr EventKey<> DialogFinished{"577eff5e3a2603fc3ee97c3a8708cf26"};
    // []: a purchase was refused (the refusal sound).
    static constexpr EventKey<> TraderRefused = RunEventKeys::Refused;
    // [int count of the good]: after a purchase was paid (the purchase sound).
    static constexpr EventKey<int> TraderPurchased = RunEventKeys::CoinSpent;
    // [int slot]: the good of the slot is sold out.
    static constexpr EventKey<int> TraderSoldOut{"1f037bf00ff16a9887068ae7b84f6834"};
    // []: the visit ended; the trader screen closes.
    static constexpr EventKey<> TraderClosed{"218d39b13d5da960a7fd581c3433e0eb"};
};

}  // namespace quillfen
