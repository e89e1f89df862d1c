// BuilderPlayer: the `builder` scripted player of the balance run, a capable player. It buys levels while what
// it owns fills the board, copies of its roles (they merge), roles of the two fates it builds toward (its plans,
// drawn by a generator of its own), of the top cost tier and of the fates it fields; refreshes the shop when no
// offer serves, calls up the copy that completes a merge, buys and merges equipment, locks the shop for a rare
// offer it could not pay, keeps the coins of its interest step from wave 3 on, and plays a chapter's last round
// out for the final fight. It fields its strongest roles, melee in front, ranged behind. At a trader it buys a
// top-tier role it does not own, else the cheapest good above its interest step.
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/players/ScriptedPlayer.h"

namespace quillfen {

class BuilderPlayer : public ScriptedPlayer {
public:
    BuilderPlayer(const RunView& run, std::int64_t seed);

    void PlayShopRound(BoardSystem& board, BattleShopSystem& shop) override;
    int PickGood(const TraderSystem& trader) override;

private:
    // The shop round's buys: levels, roles, refreshes, the call-up, an item, experience, the lock.
    void BuildUp(BoardSystem& board, BattleShopSystem& shop);
    void LockForWanted(const BoardSystem& board, BattleShopSystem& shop);
    void CallUpThird(BoardSystem& board, BattleShopSystem& shop);
    void BuyItem(const BoardSystem& board);
    bool SellSingle(BoardSystem& board, BattleShopSystem& shop, bool forTopTier = false);
    // Its items on, its roles in place.
    void Equip(BoardSystem& board);
    static bool MergeOnWearer(const BoardSystem& board, EquipmentSystem& equipment,
                              const EquipmentSystem::ItemPtr& item);
    void Arrange(BoardSystem& board);

    // Coins: the interest `coins` would pay, and the coins it keeps back.
    int InterestAt(int coins) const;
    int Reserve(const BoardSystem* board, int stepsDown = 0) const;

    // Worth: of a shop offer, of a role on the board.
    int OfferScore(const RoleCfg& row, const std::map<std::string, int>& owned, const std::set<std::string>& fates,
                   const std::map<std::string, int>& members, bool room) const;
    static int Strength(const RoleEntity* role);
    int FieldValue(const RoleEntity* role) const;
    static std::map<std::string, int> FateMembers(const BoardSystem& board);
    static std::set<std::string> OwnedItems(const BoardSystem& board, const EquipmentSystem& equipment);

    // Its fate plans.
    void Plan(const std::map<std::string, int>& members);
    double PlanWeight(const std::string& fate) const;
    bool Planned(const std::string& fate) const;
    bool OfPlan(const RoleEntity* role) const;

    std::mt19937 planChoices_;                           // the fate plans' draws, apart from its other choices
    std::vector<std::string> plans_;                     // the fates it builds toward (at most two)
    std::set<std::string> plansDone_;                    // plans it has reached
    mutable std::map<std::string, double> planWeights_;  // the plan draw's weight per fate (PlanWeight)
};

}  // namespace quillfen
