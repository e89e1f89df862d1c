// The event-centre keys of the battle shop, with their argument arrays. The
// shop screen and its items, the HUD and the audio manager listen to them.
#pragma once
#include <string_view>

#include "battle/board/BoardEventIds.h"
#include "core/EventIds.h"

namespace quillfen {

class RoleCfg;

struct ShopEventKeys {
    // [int position]: after each offer drawn and after each purchase.
    static constexpr EventKey<int> OfferChanged{"ea5805ae705f963e8b1cf0f0b514f7b1"};
    // [const RoleCfg* bought row]: after each purchase.
    static constexpr EventKey<const RoleCfg*> RoleBought{"6d38774fd8476691a3e593a8877a738f"};
    // []: the population changed (first step of every sale); the board's count key.
    static constexpr EventKey<> PopulationChanged = BoardEventIds::BoardCountChanged;
    // []: a purchase, paid refresh or call-up was refused.
    static constexpr EventKey<> Refused = EventIds::Refused;
};

}  // namespace quillfen
