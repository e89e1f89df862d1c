// Runs one visit of a trader node: opens the trader screen with the node's
// goods at the node's price factor, sells the goods one at a time for the
// run's coins (price = base price x factor, rounded half to even), marks each
// sold slot, and ends the visit by giving the run back to the run controller.
// Nothing is saved; every OpenTrader starts a new visit.
//
// A battle system of the explore mode, registered under "TraderSystem" after
// the dialog system; the run controller and the trader screen reach it there.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "run/modes/IExploreEvents.h"

namespace quillfen {

class TraderSystem : public GameSystem, public IExploreEvents {
public:
    static constexpr std::string_view ClassName = "TraderSystem";

    // A trader id without a row is logged and the visit ends at once.
    void OpenTrader(const std::string& traderId, const std::vector<std::string>& goods, float priceFactor) override;
    // Buys the good of the slot. Nothing happens for a slot outside the goods, a sold slot or
    // a good without a row (logged). Too few coins: the "UI_NoGold" tip and the refused
    // event. A role good that neither the bench nor the board can take (no free cell, no
    // merge) is refused as the role shop refuses: the refused event and "UI_FullGrids", no
    // payment, the good stays. Otherwise the good is granted, then paid.
    void Buy(int slot);
    void FinishTrade();

    // The visit's goods; a sold slot is empty.
    const std::vector<std::string>& GetGoods() const { return goods_; }
    float GetPriceFactor() const { return priceFactor_; }
    // The price of a good at the visit's factor; -1 for an id without a row.
    int PriceOf(const std::string& goodId) const;

private:
    std::vector<std::string> goods_;
    float priceFactor_ = 0.0f;
};

}  // namespace quillfen
