// BattleShopSystem: the run's role shop. Between fights it holds five offers
// drawn from pools of one-star role ids by cost tier (a tier drawn with the
// chances of the run's level, then a role of that tier), redraws them for free
// at each round's set-up unless locked, or for 2 coins on demand; buys offers
// onto the bench (or straight into a merge), sells roles back, and once per
// wave calls up a role of the player's choice for a surcharge that grows with
// every call-up. The draws run on the shop's own seed, stored with the run, so
// a saved and resumed run draws what it would have drawn uninterrupted.
//
// One per battle scene in the battle system container ("BattleShopSystem");
// no hooks: the mode controller sets it up, saves and refreshes it per round,
// the shop screen, the role detail panel, the sell cell and the battle world
// call its operations. Coins go through the mode controller (IModeCoins).
// Main thread only; events are dispatched synchronously.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/world/BattleData.h"
#include "battle/world/IBattleShop.h"
#include "core/GameSystem.h"
#include "engine/math/Vector.h"
#include "run/shop/DeckRolePools.h"

namespace quillfen {

class BoardSystem;
class IModeCoins;
class RoleCfg;
class RoleEntity;

class BattleShopSystem : public GameSystem, public IBattleShop {
public:
    static constexpr std::string_view ClassName = "BattleShopSystem";
    static constexpr int OfferCount = 5;
    static constexpr int RefreshPrice = 2;
    using TierChances = BattleData::PriorityTable;

    // --- operations ---
    // Draws all five offers anew and clears the lock.
    virtual void RefreshOffers();
    // Buys the offer at `index` onto the bench; its card flies from `from`.
    virtual void BuyOffer(int index, engine::Vector3 from);
    // Once per wave: pays `price` and adds a role of `roleId`.
    virtual void CallUp(const std::string& roleId, int price);
    virtual int GetSellPrice(const RoleEntity& role) const;
    // basePrice + the current call-up surcharge.
    virtual int GetCallupPrice(int basePrice) const;
    // Sells a role its caller has already taken off its cell.
    void SellRole(const std::shared_ptr<RoleEntity>& role) override;

    // Whether the player may sell the role from where it stands: only a role on
    // one of the player's board or bench cells (not the preview role of an
    // offer, which stands on no cell, nor an enemy), and never during a fight.
    enum class SellCheck { Allowed, Fighting, NotOwned };
    SellCheck CheckSell(const RoleEntity& role) const;
    // Takes the role off its cell and sells it (SellRole). Refused unless
    // CheckSell allows it: false, with no coins paid and nothing changed.
    bool SellFromCell(const std::shared_ptr<RoleEntity>& role);

    // The call-up of another copy of a role: the id of its star-1 row and the
    // price (that row's cost plus the current surcharge). None when the role
    // has no star-1 row.
    struct CallupQuote {
        std::string roleId;
        int price = 0;
    };
    std::optional<CallupQuote> QuoteCallup(const RoleCfg& row) const;
    // Buys the offer at `index` only when it merges at once with two copies.
    virtual void BuyOfferToUpgrade(int index);
    // Pays 2 coins and redraws the offers.
    virtual void BuyRefresh();

    // --- run set-up and save ---
    // A new run: empty offers, unlocked, a fresh seed, new call-up values, the deck's pools.
    void Restore(BattleData& data, int deckId);
    // A stored run: offers, lock, seed and call-up values from the record.
    void Load(const BattleData& data, int deckId);
    void Save(BattleData& data) const;
    void ResetRolePools(int deckId);
    // The round set-up: a free redraw, or with the lock on only the lock cleared.
    void RefreshForNewRound();

    // The role id at the position; "" where bought, not drawn, or outside 0 to 4.
    const std::string& GetOffer(int index) const;
    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }

    // The built-in chances of the cost tiers per run level 1 to 10, in percent.
    static const std::shared_ptr<const TierChances>& BuiltInTierChances();
    // The cost tier (1 up) a roll of 0 to 99 falls on with the chances of one level.
    static int TierOf(const std::vector<float>& chances, int roll);

    int GetCallupWave() const { return callupWave; }
    // Test seam: the shop tests read and fix the seed, and read the pools and call-up price.
    int GetRandomSeed() const { return randomSeed; }
    void SetRandomSeed(int seed) { randomSeed = seed; }
    const DeckRolePools::Pools& GetRolePools() const { return rolePools; }
    int GetCallupCost() const { return callupCost; }

private:
    // Places a bought offer with `place`; pays and clears the offer when it was taken.
    template <class Place>
    void Purchase(int index, Place place);
    bool IsOfferIndex(int index) const;
    void Refuse(std::string_view tipKey) const;
    BoardSystem* Board() const;
    IModeCoins* Coins() const;
    int RunLevel() const;
    int RunWave() const;
    bool InFight() const;
    bool IsSimulatorRun() const;

    int randomSeed = 0;
    std::shared_ptr<const TierChances> tierChances;
    DeckRolePools::Pools rolePools;
    std::array<std::string, OfferCount> offers{};
    bool locked = false;
    int callupCost = 0;
    int callupCostAdd = 0;
    int callupWave = -1;
};

}  // namespace quillfen
