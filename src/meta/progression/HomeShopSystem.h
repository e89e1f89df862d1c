// Prices and sells the goods of the lobby's home shop. A lobby system
// registered after the role collection. A good priced in gems (currency Gold)
// costs the entry of its price list that follows the purchases of it made on
// the current UTC day (a record of an earlier day is dropped, back to the
// first price); the only good it sells is a card pack, dealt and opened at
// once. The shop screens hand in the ShopCfg rows; the purchase records live
// in the profile and change through the player data system.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class CardPackCfg;
class PlayerCurrencySystem;
class PlayerDataSystem;
class ShopCfg;
class ShopPurchaseRecord;

class HomeShopSystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "HomeShopSystem";
    static constexpr std::string_view Channel = "HomeShopSystem";

    // Takes the player data and player currency systems from the container.
    void Init() override;

    // The good's price now: 0 for none; the first entry as it stands for a good
    // not priced in gems; else the day's entry, truncated toward zero.
    float GetPrice(const ShopCfg* good);
    // Buys a card-pack good priced in gems: the pack is dealt, stored and shown,
    // then the price is taken and the purchase recorded. False, with nothing
    // granted, spent or recorded, for another good, short gems, no price or a missing pack row.
    bool BuyWithGold(const ShopCfg* good);

private:
    // The profile's purchase records, fetched anew on each use: a cloud restore reads them afresh while the
    // system lives. Changed only through the player data system.
    const std::vector<std::shared_ptr<ShopPurchaseRecord>>& PurchaseRecords() const;
    PlayerDataSystem& Data() const;
    PlayerCurrencySystem& Currency() const;
    bool GrantCardPack(const CardPackCfg& row);

    PlayerCurrencySystem* playerCurrencySystem_ = nullptr;
    PlayerDataSystem* playerDataSystem_ = nullptr;
};

}  // namespace quillfen
