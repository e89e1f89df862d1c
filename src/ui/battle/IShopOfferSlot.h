// IShopOfferSlot: what the battle shop screen needs of one offer slot: to draw
// offer `index` of the role shop with the counts of the roles the player owns
// (by role key, one-star copies). The slot widget of the shop screens
// implements it and sits on each slot object of the shop screen's template;
// the slot draws the offer and runs its own buy and upgrade buttons.
#pragma once

#include <map>
#include <string>

namespace quillfen {

class IShopOfferSlot {
public:
    virtual ~IShopOfferSlot() = default;
    virtual void Setup(int index, const std::map<std::string, int>& ownedCounts) = 0;
};

}  // namespace quillfen
