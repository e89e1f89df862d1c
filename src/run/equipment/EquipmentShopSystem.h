// EquipmentShopSystem: the run's shop of equipment. Five offers drawn without
// repetition, by weight, from the equipment rows sold in the shop and allowed
// at the run's level; a paid redraw whose price grows by 3 with each use and
// goes back to 4 whenever the run is saved or loaded; a free redraw whenever a
// round is over; purchases pay the row's shop price and put the item into the
// equipment bag (where it may merge into its upgrade).
//
// One per battle scene in the battle system container ("EquipmentShopSystem");
// it listens for the round-over state from its init to its destroy. The
// equipment bag screen shows its offers and price and calls Refresh and Buy;
// the mode controller sets it up, saves and loads it. Coins go through the
// mode controller (IModeCoins), the draws through the shared random source.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class BattleData;
class EquipmentCfg;

class EquipmentShopSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "EquipmentShopSystem";
    static constexpr int OfferCount = 5;
    static constexpr int StartRefreshCost = 4;
    static constexpr int RefreshCostStep = 3;

    void Init() override;
    void Destroy() override;
    // The round is over: a free redraw.
    void OnRoundOver();

    // A new run: five empty offers, then a free draw.
    void Restore(BattleData& data);
    // A stored run: the stored offers (or a free draw when the record has none).
    void Load(const BattleData& data);
    void Save(BattleData& data);

    // The id at the position; "" where bought, empty or outside 0 to 4.
    const std::string& GetOffer(int index) const;
    // The price of the next paid refresh.
    int GetRefreshCount() const { return refreshCost; }
    // Five new offers; with `pay` the refresh price first (false, with a tip, when the run cannot pay).
    bool Refresh(bool pay);
    // Buys the offer at the position into the bag; false for an empty position or too few coins.
    bool Buy(int index);

private:
    // Draws one row of `pool` by weight and takes it out; null when the pool is empty.
    const EquipmentCfg* DrawOne();
    int RunLevel() const;

    std::array<std::string, OfferCount> offers{};
    int refreshCost = StartRefreshCost;
    std::vector<EquipmentCfg*> candidates;
    bool candidatesBuilt = false;
    std::vector<EquipmentCfg*> pool;
};

}  // namespace quillfen
