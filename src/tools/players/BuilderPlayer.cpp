#include "tools/players/BuilderPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunStats.h"
#include "config/BattleItemCfg.h"
#include "config/EquipmentCfg.h"
#include "config/FateCfg.h"
#include "config/FateRules.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "explore/trader/TraderSystem.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/modes/RunModeSystem.h"
#include "run/shop/BattleShopSystem.h"

namespace quillfen {

namespace {

// The builder keeps its interest step from this wave on (before, every coin builds the board).
constexpr int kBuilderSavesFromWave = 3;
// At this life or below the builder stops saving: the run is at stake, interest comes too late.
constexpr int kBuilderSpendsAtHp = 12;
// An item is worth an interest coin a round: the builder pays one for it from one interest step lower.
constexpr int kItemStepsDown = 1;
// Paid shop refreshes a builder takes at most in one shop round.
constexpr int kBuilderRefreshes = 3;
// What a role of the builder's plan fate is worth in the shop, on top of a role for free room; it is bought
// without free room too (a bench role goes for it).
constexpr int kPlanScore = 60;
// Fates the builder builds toward at once.
constexpr std::size_t kPlans = 2;
// A role that brings a fate to its next step.
constexpr int kStepScore = 25;
// A role of the plan is fielded before a role one star higher of a tier or two below (a star is worth 10).
constexpr int kPlanFieldBonus = 12;
// A refresh for the plan with the board full leaves at least this much above the interest step (a role).
constexpr int kPlanRollSpare = 3;
// The chapter's last round: paid refreshes at most, and the coins kept back from levels for them.
constexpr int kPushRefreshes = 7;
constexpr int kPushRollFund = 14;
// The last round's refreshes at most once the top tier is offered (its coins all go to rolls).
constexpr int kTopTierPushRefreshes = 15;
// The shop's top cost tier, and what an offer of it is worth to the builder (above a copy that merges).
constexpr int kTopTier = 5;
constexpr int kTopTierScore = 150;
// The run level from which the shop offers the top tier, and the refreshes a round the builder looks for it.
constexpr int kTopTierLevel = 8;
constexpr int kTopTierRolls = 2;
// Endless: from this many wins in a row (the streak coins pay from 3) the builder levels toward the top tier's
// level, keeping this many interest steps less.
constexpr int kEndlessClimbStreak = 3;
constexpr int kEndlessClimbSteps = 2;
// The builder's plan draw weighs a fate by the coins of the cheapest roles that make its first step, to this
// power: a capable player picks the dear fates on purpose, the cheap ones come together by themselves.
constexpr double kPlanDearness = 1.5;
// A role of this cost or more is rare in the shop: the builder locks the shop for one of its plan.
constexpr int kDearCost = 4;

}  // namespace

BuilderPlayer::BuilderPlayer(const RunView& run, std::int64_t seed)
    : ScriptedPlayer(run, seed), planChoices_(static_cast<std::uint32_t>(seed) * 40503u + 7u) {}

void BuilderPlayer::PlayShopRound(BoardSystem& board, BattleShopSystem& shop) {
    BuildUp(board, shop);
    Equip(board);
    // Its strongest roles stand: a bench role worth more takes the place of the board's least worth role.
    Field(board, [this](const RoleEntity* role) { return FieldValue(role); });
    Arrange(board);
}

int BuilderPlayer::PickGood(const TraderSystem& trader) {
    const int keep = Reserve(nullptr);
    // A role of the top tier it does not own is worth the kept coins too (as in the shop).
    const std::map<std::string, int> owned =
        Get<BoardSystem>() ? Get<BoardSystem>()->CountPlayerRoles() : std::map<std::string, int>{};
    const auto& goods = trader.GetGoods();
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const BattleItemCfg* good = goods[i].empty() ? nullptr : ConfigTables::Get<BattleItemCfg>(goods[i]);
        const RoleCfg* role =
            good && good->type == BattleItemType::Role ? ConfigTables::Get<RoleCfg>(good->refId) : nullptr;
        if (!role || role->cost < kTopTier || owned.count(role->className.str())) continue;
        if (trader.PriceOf(goods[i]) <= Coins()) return static_cast<int>(i);
    }
    return CheapestGood(trader, keep);
}

// The interest the run's coins would pay, as the mode counts it.
int BuilderPlayer::InterestAt(int coins) const {
    RunModeSystem* mode = Mode();
    const RunStats& s = mode->GetRunStats();
    const int cap = s.GetMaxInterestIncome() + s.GetTempMaxInterestIncome();
    const float product = mode->GetInterestRate() * static_cast<float>(coins);
    return std::min(static_cast<int>(std::floor(product)), cap);
}

// The coins the builder keeps: the fewest that still pay the interest step its coins reach (before its
// saving wave: none). With room on the board it steps one interest coin down, to fill the room.
// Nothing is kept for a chapter's final fight (no round after it pays interest) or with the run at stake.
int BuilderPlayer::Reserve(const BoardSystem* board, int stepsDown) const {
    if (Mode()->GetRunStats().GetWave() < kBuilderSavesFromWave) return 0;
    if (Mode()->GetRunStats().GetHp() <= kBuilderSpendsAtHp) return 0;
    if (run_.AtChapterEnd()) return 0;
    const int coins = Coins();
    int step = InterestAt(coins);
    if (board && Fielded(*board) < Room()) step = std::max(0, step - 1);
    step = std::max(0, step - stepsDown);
    if (step <= 0) return 0;
    int keep = coins;
    while (keep > 0 && InterestAt(keep - 1) >= step) --keep;
    return keep;
}

// How much the builder wants an offer: a copy of a role it owns (a merge on the way), a role for free
// room (by tier, more for a fate it fields); 0: not at all.
int BuilderPlayer::OfferScore(const RoleCfg& row, const std::map<std::string, int>& owned,
                              const std::set<std::string>& fates, const std::map<std::string, int>& members,
                              bool room) const {
    int score = 0;
    const auto copies = owned.find(row.className.str());
    const bool known = copies != owned.end();
    if (known && copies->second % 3 != 0) score += 100 + 10 * copies->second;
    if (room) {
        score += 10 + 3 * row.cost;
        if (row.fateIds) {
            for (const ConfigString& fate : *row.fateIds) score += fates.count(fate.str()) ? 20 : 0;
        }
    }
    // A role of the top cost tier (offered from run level 8 on) is taken when it shows, and fielded.
    if (!known && row.cost >= kTopTier) score += kTopTierScore;
    if (!known && row.fateIds) {
        for (const ConfigString& fate : *row.fateIds) {
            if (Planned(fate.str())) score += kPlanScore + 3 * row.cost;
            const FateCfg* cfg = ConfigTables::Get<FateCfg>(fate.str());
            const auto have = members.find(fate.str());
            const int n = have == members.end() ? 0 : have->second;
            if (room && cfg && FateRules::ReachedStep(*cfg, n + 1) > FateRules::ReachedStep(*cfg, n))
                score += kStepScore;
        }
    }
    return score;
}

// Different role kinds the player owns (board and bench) per fate: what the fates' steps count.
std::map<std::string, int> BuilderPlayer::FateMembers(const BoardSystem& board) {
    std::set<std::string> kinds;
    std::map<std::string, int> members;
    for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
        for (const GridCell* cell : *cells) {
            const auto& role = cell->GetRole();
            if (!role || !kinds.insert(role->GetCfg().className.str()).second || !role->GetCfg().fateIds) continue;
            for (const ConfigString& fate : *role->GetCfg().fateIds) ++members[fate.str()];
        }
    }
    return members;
}

// The builder builds toward two fates at a time: plans drawn with its own generator from the fates not
// yet reached in this run (a capable player's favourite builds vary; every fate gets its share of runs),
// and a new one once a plan's first step is owned. The shop decides which roles take it there.
void BuilderPlayer::Plan(const std::map<std::string, int>& members) {
    auto reached = [&](const std::string& id) {
        const FateCfg* cfg = ConfigTables::Get<FateCfg>(id);
        const auto have = members.find(id);
        return !cfg || (have != members.end() && FateRules::ReachedStep(*cfg, have->second) >= 0);
    };
    for (auto it = plans_.begin(); it != plans_.end();) {
        if (reached(*it)) {
            plansDone_.insert(*it);
            it = plans_.erase(it);
        } else {
            ++it;
        }
    }
    while (plans_.size() < kPlans) {
        std::vector<std::string> open;
        for (const FateCfg* cfg : ConfigTables::GetAll<FateCfg>()) {
            if (!cfg || plansDone_.count(cfg->id) || run_.FatesReached().count(cfg->id) || reached(cfg->id) ||
                std::find(plans_.begin(), plans_.end(), cfg->id) != plans_.end() || PlanWeight(cfg->id) <= 0)
                continue;
            open.push_back(cfg->id);
        }
        if (open.empty()) return;
        std::vector<double> weights;
        for (const std::string& id : open) weights.push_back(PlanWeight(id));
        plans_.push_back(open[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(planChoices_)]);
    }
}

// A fate's weight in the plan draw: the costs of the cheapest different roles that make its first step
// (star-1 rows, one per role), to the power kPlanDearness; 0 when too few roles carry it.
double BuilderPlayer::PlanWeight(const std::string& fate) const {
    if (const auto known = planWeights_.find(fate); known != planWeights_.end()) return known->second;
    double weight = 0;
    const FateCfg* cfg = ConfigTables::Get<FateCfg>(fate);
    int needed = 0;
    for (int n = 1; cfg && n <= 12 && needed == 0; ++n) {
        if (FateRules::ReachedStep(*cfg, n) >= 0) needed = n;
    }
    std::map<std::string, int> cheapest;  // role -> cost
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (!row || row->level != 1 || !row->fateIds || row->cost < 1) continue;
        for (const ConfigString& id : *row->fateIds) {
            if (id.str() == fate) cheapest.emplace(row->className.str(), row->cost);
        }
    }
    std::vector<int> costs;
    for (const auto& [role, cost] : cheapest) costs.push_back(cost);
    std::sort(costs.begin(), costs.end());
    if (needed > 0 && static_cast<int>(costs.size()) >= needed) {
        int sum = 0;
        for (int i = 0; i < needed; ++i) sum += costs[static_cast<std::size_t>(i)];
        weight = std::pow(static_cast<double>(sum), kPlanDearness);
    }
    planWeights_.emplace(fate, weight);
    return weight;
}

bool BuilderPlayer::Planned(const std::string& fate) const {
    return std::find(plans_.begin(), plans_.end(), fate) != plans_.end();
}

// The builder's shop round: a level while what it owns fills the board, copies of owned roles (they
// merge), then roles of its plans, of the top tier and of the fates on the board, a paid refresh when no
// offer serves and the coins above the interest step allow it, an item from the equipment shop with what is
// left, experience once the board is full; the chapter's last round as the players' notes say.
void BuilderPlayer::BuildUp(BoardSystem& board, BattleShopSystem& shop) {
    int refreshes = 0;
    // Before a chapter's final fight nothing is kept: the builder levels up and rolls for the best board.
    const bool push = run_.AtChapterEnd();
    bool itemTried = false;
    for (int guard = 0; guard < 8 * BattleShopSystem::OfferCount; ++guard) {
        const int reserve = Reserve(&board);
        const std::map<std::string, int> owned = board.CountPlayerRoles();
        std::set<std::string> fates;
        for (const GridCell* cell : board.PlayerGridCells()) {
            if (const auto& role = cell->GetRole(); role && role->GetCfg().fateIds)
                fates.insert(role->GetCfg().fateIds->begin(), role->GetCfg().fateIds->end());
        }
        const std::map<std::string, int> members = FateMembers(board);
        Plan(members);
        const int owners = board.GetKeepRoleCount() + Fielded(board);
        if (push && !itemTried && owners >= Room()) {
            // The last round's coins buy the equipment shop's best piece before the levels.
            itemTried = true;
            BuyItem(board);
        }
        // Room to field what it owns comes first: a level is bought while every owned role fills it. In the
        // last round some coins stay back from it for rolls at the new level (the higher tiers open with it).
        // From the level the top tier is offered at, the last round's coins all go to rolls.
        const bool topLevel = Mode()->GetRunStats().GetLevel() >= kTopTierLevel;
        const int rollFund = push ? (topLevel ? Coins() : kPushRollFund) : 0;
        // A top-tier offer it can pay comes before the level (the level was bought for it).
        bool topOffer = false;
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
            topOffer = topOffer || (row && !shop.GetOffer(i).empty() && row->cost >= kTopTier && row->cost <= Coins() &&
                                    !owned.count(row->className.str()));
        }
        if (!topOffer && owners >= Room() && Coins() - reserve - rollFund >= kExpPrice &&
            Mode()->GetRunStats().GetLevel() < BattleModeSystem::MaxLevel) {
            const int before = Coins();
            Mode()->BuyExp();
            if (Coins() != before) continue;
        }
        const bool room = owners < Room() + 2;
        int best = -1;
        int bestScore = 0;
        bool wanted = false;  // an offer it would buy with more coins
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
            if (!row || shop.GetOffer(i).empty()) continue;
            const int score = OfferScore(*row, owned, fates, members, room);
            if (score >= 100) wanted = true;
            // A top-tier role is paid from the kept coins too: the levels were bought for it.
            const bool top = row->cost >= kTopTier && !owned.count(row->className.str());
            if (row->cost > Coins() - (top ? 0 : reserve)) continue;
            if (score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best < 0) {
            // Nothing worth buying: a refresh while the coins above the step pay it and a role after it.
            // With the board full, one refresh a round still looks for the open plan's roles.
            const bool full = !room && Fielded(board) >= Room();
            const bool planRoll = full && !plans_.empty() && refreshes == 0 &&
                                  Coins() - reserve >= BattleShopSystem::RefreshPrice + kPlanRollSpare;
            // The last round rolls with a full board too: for a copy that merges or a role of the top tier.
            const bool pushRoll = push && Coins() >= BattleShopSystem::RefreshPrice + kTopTier;
            // From the run level the top tier is offered at, two refreshes a round look for it.
            const bool topRoll = full && Mode()->GetRunStats().GetLevel() >= kTopTierLevel &&
                                 refreshes < kTopTierRolls &&
                                 Coins() - reserve >= BattleShopSystem::RefreshPrice + kTopTier;
            const int mostRefreshes = push ? (topLevel ? kTopTierPushRefreshes : kPushRefreshes) : kBuilderRefreshes;
            if (wanted || refreshes >= mostRefreshes || Coins() - reserve < BattleShopSystem::RefreshPrice + 1 ||
                (full && !planRoll && !pushRoll && !topRoll))
                break;
            const int before = Coins();
            shop.BuyRefresh();
            if (Coins() == before) break;
            ++refreshes;
            continue;
        }
        // A third copy merges at once; any other copy waits on the bench.
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(best));
        const auto copies = owned.find(row->className.str());
        const bool merges = copies != owned.end() && copies->second % 3 == 2;
        auto buy = [&] {
            if (merges) {
                shop.BuyOfferToUpgrade(best);
            } else {
                shop.BuyOffer(best, {});
            }
        };
        const int before = Coins();
        buy();
        if (Coins() == before) {
            const bool topTier = row->cost >= kTopTier && copies == owned.end();
            if (!SellSingle(board, shop) && !(topTier && SellSingle(board, shop, true))) break;
            buy();
            if (Coins() == before) break;
        }
    }
    CallUpThird(board, shop);
    BuyItem(board);
    if (Fielded(board) >= Room() || board.GetKeepRoleCount() > 0) {
        // In Endless, once the board holds (a win streak that pays), levels toward the top tier's level
        // come before two steps of interest.
        const BattleData* data = Mode()->GetBattleData();
        const bool climb = run_.Endless() && data && data->LastWin && data->WinCount >= kEndlessClimbStreak &&
                           Mode()->GetRunStats().GetLevel() < kTopTierLevel;
        const int stepsDown = climb ? kEndlessClimbSteps : 0;
        while (Coins() - Reserve(&board, stepsDown) >= kExpPrice && Mode()->GetRunStats().GetLevel() < BattleModeSystem::MaxLevel) {
            const int before = Coins();
            Mode()->BuyExp();
            if (Coins() == before) break;
        }
    }
    LockForWanted(board, shop);
}

// The shop's lock (its lock button) keeps a rare offer the builder could not pay for the next round: a role
// of the top tier, or a dear role (cost 4 and up) of its plan. Cheaper offers come again; a lock costs the
// next round's free draw.
void BuilderPlayer::LockForWanted(const BoardSystem& board, BattleShopSystem& shop) {
    if (Mode()->GetRunStats().GetWave() < kBuilderSavesFromWave) return;
    const std::map<std::string, int> owned = board.CountPlayerRoles();
    for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
        if (!row || shop.GetOffer(i).empty() || owned.count(row->className.str())) continue;
        bool wanted = row->cost >= kTopTier;
        if (row->fateIds && row->cost >= kDearCost) {
            for (const ConfigString& fate : *row->fateIds) wanted = wanted || Planned(fate.str());
        }
        if (wanted) {
            if (!shop.IsLocked()) shop.SetLocked(true);
            return;
        }
    }
}

// Once a wave the shop calls up another copy of a role the player owns, for the role's cost and a surcharge
// that grows with every call-up (the role panel's call-up button): the builder calls up the copy that
// completes a merge (it owns two), of its dearest such role, with the coins above its interest step.
void BuilderPlayer::CallUpThird(BoardSystem& board, BattleShopSystem& shop) {
    if (shop.GetCallupWave() >= Mode()->GetRunStats().GetWave()) return;
    const std::map<std::string, int> owned = board.CountPlayerRoles();
    const RoleEntity* best = nullptr;
    for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
        for (const GridCell* cell : *cells) {
            const RoleEntity* role = cell->GetRole().get();
            if (!role || role->GetCfg().level > 2) continue;
            const auto n = owned.find(role->GetCfg().className.str());
            if (n == owned.end() || n->second % 3 != 2) continue;
            if (!best || role->GetCfg().cost > best->GetCfg().cost) best = role;
        }
    }
    if (!best) return;
    const std::optional<BattleShopSystem::CallupQuote> quote = shop.QuoteCallup(best->GetCfg());
    if (!quote || quote->price > Coins() - Reserve(&board)) return;
    shop.CallUp(quote->roleId, quote->price);
}

// One piece from the equipment shop, the dearest the coins above the interest step pay, while a fielded
// role has a free slot.
void BuilderPlayer::BuyItem(const BoardSystem& board) {
    auto* shop = Get<EquipmentShopSystem>();
    auto* equipment = Get<EquipmentSystem>();
    if (!shop || !equipment) return;
    // An offer equal to an item it owns merges into the next level (no slot needed): bought first.
    const std::set<std::string> ownedItems = OwnedItems(board, *equipment);
    for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i) {
        const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(shop->GetOffer(i));
        if (!row || !ownedItems.count(row->id) || row->upgradeId.empty()) continue;
        if (row->shopPrice > Coins() - Reserve(&board, kItemStepsDown)) continue;
        shop->Buy(i);
        return;
    }
    int freeSlots = 0;
    for (const GridCell* cell : board.PlayerGridCells()) {
        if (const auto role = cell->GetRole()) {
            for (int slot = 0; slot < equipment->GetSlotCount(); ++slot)
                freeSlots += role->GetEquipment().GetEquipmentAt(slot) ? 0 : 1;
        }
    }
    if (freeSlots <= static_cast<int>(equipment->GetBag().size())) return;
    int best = -1;
    int bestPrice = 0;
    for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i) {
        const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(shop->GetOffer(i));
        if (!row || shop->GetOffer(i).empty() || row->shopPrice > Coins() - Reserve(&board, kItemStepsDown)) continue;
        if (row->shopPrice > bestPrice) {
            best = i;
            bestPrice = row->shopPrice;
        }
    }
    if (best >= 0) shop->Buy(best);
}

// The items the player owns: in the bag and worn by its roles (board and bench).
std::set<std::string> BuilderPlayer::OwnedItems(const BoardSystem& board, const EquipmentSystem& equipment) {
    std::set<std::string> ids;
    for (const auto& item : equipment.GetBag()) ids.insert(item->GetCfg().id);
    for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
        for (const GridCell* cell : *cells) {
            const auto& role = cell->GetRole();
            if (!role) continue;
            for (int slot = 0; slot < equipment.GetSlotCount(); ++slot) {
                if (const auto item = role->GetEquipment().GetEquipmentAt(slot)) ids.insert(item->GetCfg().id);
            }
        }
    }
    return ids;
}

// Sells a bench role that has no copy anywhere else (room for a copy that merges).
// For a role of the top tier any star-1 bench role goes, the weakest first.
bool BuilderPlayer::SellSingle(BoardSystem& board, BattleShopSystem& shop, bool forTopTier) {
    const std::map<std::string, int> owned = board.CountPlayerRoles();
    std::shared_ptr<RoleEntity> weakest;
    for (GridCell* cell : board.KeepGridCells()) {
        const auto role = cell->GetRole();
        if (!role || role->GetCfg().level != 1) continue;
        if (forTopTier) {
            if (!weakest || Strength(role.get()) < Strength(weakest.get())) weakest = role;
            continue;
        }
        if (OfPlan(role.get())) continue;
        const auto n = owned.find(role->GetCfg().className.str());
        if (n != owned.end() && n->second <= 1) return shop.SellFromCell(role);
    }
    return weakest && shop.SellFromCell(weakest);
}

// Every bag item onto a fielded role with a free slot (the builder: its strongest roles first).

// Every bag item onto a fielded role with a free slot, its strongest roles first; an item goes first to the
// fielded role that wears its equal (the two merge).
void BuilderPlayer::Equip(BoardSystem& board) {
    auto* equipment = Get<EquipmentSystem>();
    if (!equipment) return;
    std::vector<const GridCell*> cells(board.PlayerGridCells().begin(), board.PlayerGridCells().end());
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell* a, const GridCell* b) {
        return Strength(a->GetRole().get()) > Strength(b->GetRole().get());
    });
    const std::vector<EquipmentSystem::ItemPtr> bag = equipment->GetBag();
    for (const auto& item : bag) {
        if (MergeOnWearer(board, *equipment, item)) continue;
        EquipOnFirstFree(*equipment, cells, item);
    }
}

// A bag item onto the fielded role that wears its equal (they merge); false when none does.
bool BuilderPlayer::MergeOnWearer(const BoardSystem& board, EquipmentSystem& equipment,
                                  const EquipmentSystem::ItemPtr& item) {
    if (!EquipmentSystem::CanUpgrade(*item)) return false;
    for (const GridCell* cell : board.PlayerGridCells()) {
        const auto role = cell->GetRole();
        if (!role) continue;
        for (int slot = 0; slot < equipment.GetSlotCount(); ++slot) {
            const auto worn = role->GetEquipment().GetEquipmentAt(slot);
            if (worn && EquipmentSystem::AreEqual(*worn, *item)) return equipment.EquipFromBag(role, item, -1);
        }
    }
    return false;
}

// A star level is worth 10, a cost tier 3: a star-1 role of the top tier stands with a star-2 role of the
// first two tiers (their life and attack are about equal), above a star-2 role of the first.
int BuilderPlayer::Strength(const RoleEntity* role) {
    return role ? role->GetCfg().level * 10 + 3 * role->GetCfg().cost : -1;
}

// Whether a role carries the builder's plan fate or one it has built (its step stands while it is fielded).
bool BuilderPlayer::OfPlan(const RoleEntity* role) const {
    if (!role || !role->GetCfg().fateIds) return false;
    for (const ConfigString& fate : *role->GetCfg().fateIds) {
        if (Planned(fate.str()) || plansDone_.count(fate.str())) return true;
    }
    return false;
}
// What fielding a role is worth: its strength, a little more for a role of the plan or of the top tier
// (bought to stand on the board).
int BuilderPlayer::FieldValue(const RoleEntity* role) const {
    const bool top = role && role->GetCfg().cost >= kTopTier;
    return Strength(role) + (OfPlan(role) || top ? kPlanFieldBonus : 0);
}

// Melee roles on the front row (the row next to the enemy's side), the strongest first; ranged roles on
// the back rows. Roles move by the board's own swaps.
void BuilderPlayer::Arrange(BoardSystem& board) {
    const std::vector<GridCell*>& cells = board.PlayerGridCells();
    const int width = run_.BoardWidth();
    const int rows = static_cast<int>(cells.size()) / std::max(1, width);
    if (rows < 1) return;
    std::vector<std::shared_ptr<RoleEntity>> melee, ranged;
    for (const GridCell* cell : cells) {
        if (const auto role = cell->GetRole()) (MeleeAttack::IsMeleeRole(role->GetCfg()) ? melee : ranged).push_back(role);
    }
    auto stronger = [](const std::shared_ptr<RoleEntity>& a, const std::shared_ptr<RoleEntity>& b) {
        return Strength(a.get()) > Strength(b.get());
    };
    std::stable_sort(melee.begin(), melee.end(), stronger);
    std::stable_sort(ranged.begin(), ranged.end(), stronger);
    // Cells row by row (melee: from the front row back; ranged: from the back row forward), each row from
    // the side away from the enemy's first cells (a lone role there meets the enemies one by one).
    auto cellsFrom = [&](bool front) {
        std::vector<int> order;
        for (int r = 0; r < rows; ++r) {
            const int row = front ? rows - 1 - r : r;
            for (int column = 0; column < width; ++column) order.push_back(row * width + column);
        }
        return order;
    };
    std::vector<std::pair<int, std::shared_ptr<RoleEntity>>> wanted;
    std::set<int> taken;
    const std::vector<int> front = cellsFrom(true), back = cellsFrom(false);
    for (std::size_t i = 0; i < melee.size() && i < front.size(); ++i) {
        wanted.emplace_back(front[i], melee[i]);
        taken.insert(front[i]);
    }
    std::size_t next = 0;
    for (const auto& role : ranged) {
        while (next < back.size() && taken.count(back[next])) ++next;
        if (next >= back.size()) break;
        wanted.emplace_back(back[next], role);
        taken.insert(back[next++]);
    }
    for (const auto& [target, role] : wanted) {
        if (target < 0 || target >= static_cast<int>(cells.size())) continue;
        GridCell* now = nullptr;
        for (GridCell* cell : cells) {
            if (cell->GetRole() == role) now = cell;
        }
        if (now && now != cells[static_cast<std::size_t>(target)])
            cells[static_cast<std::size_t>(target)]->MoveFrom(*now);
    }
}

}  // namespace quillfen
