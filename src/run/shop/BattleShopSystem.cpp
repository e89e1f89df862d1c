/*
 * Fills the offers from a seeded generator and turns purchases, call-ups and sales into board and
 * coin changes. Restore or Load comes first, since they set the seed, the tier chances and the
 * role pools that RefreshOffers draws from. Purchase and CallUp share one order: check the
 * request, check the coins, place the role, and only then pay and record it, so a refusal costs
 * nothing. Board, coins, mode and world are looked up in the container when needed, and listeners
 * hear of changes through EventCenter.
 */
#include "run/shop/BattleShopSystem.h"

#include <algorithm>
#include <cstdint>

#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/RunStart.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/ISystemContainer.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/shop/IModeCoins.h"
#include "run/shop/ShopEventKeys.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "BattleShopSystem";
// GetOffer returns a reference to this string for a bad index, so it must outlive the call; a
// local would dangle.
const std::string NoOffer;

// The millisecond part of the local time, read from the wall clock (as the game's other time-seeded draws
// are), so a run started at a fixed time offers the same roles.
int SecondMillis() {
    // The remainder below keeps the seed within 0 to 999.
    constexpr std::int64_t TicksPerMillisecond = 10000;
    return static_cast<int>((WallClock::Current().LocalNow().Ticks() / TicksPerMillisecond) % 1000);
}
}  // namespace

const std::shared_ptr<const BattleShopSystem::TierChances>& BattleShopSystem::BuiltInTierChances() {
    // Each row adds up to 100, the span of the roll in RefreshOffers, and a share's position plus
    // one is its cost tier: level 5 leaves tier 4 the last 2 percent and tier 5 nothing.
    static const std::shared_ptr<const TierChances> table = std::make_shared<const TierChances>(TierChances{
        {1, {100}},
        {2, {70, 30}},
        {3, {60, 35, 5}},
        {4, {50, 35, 15}},
        {5, {40, 35, 23, 2}},
        {6, {33, 30, 30, 7}},
        {7, {30, 30, 30, 10}},
        {8, {24, 30, 30, 15, 1}},
        {9, {22, 30, 25, 20, 3}},
        {10, {19, 25, 25, 25, 6}},
    });
    return table;
}

// Takes each tier's share off the roll until the rest falls inside one. With {70, 30}, a roll of
// 69 stays on tier 1, while 85 leaves 15 after the first share, which is below 30, so tier 2. An
// empty list gives tier 1.
int BattleShopSystem::TierOf(const std::vector<float>& chances, int roll) {
    std::size_t t = 0;
    while (t < chances.size() && chances[t] <= static_cast<float>(roll)) {
        roll -= static_cast<int>(chances[t]);
        ++t;
    }
    // A walk past the last entry stays on it.
    if (t == chances.size() && t > 0) --t;
    return static_cast<int>(t) + 1;
}

// --- run set-up and save ---

void BattleShopSystem::Restore(BattleData& /*data*/, int deckId) {
    // Nothing is drawn here; the positions stay empty until RefreshOffers runs.
    offers.fill(NoOffer);
    locked = false;
    randomSeed = SecondMillis();
    callupCost = 2;
    callupCostAdd = 1;
    // Below the 0 that RunWave gives without a mode system, so the first call-up of a run passes
    // the once-per-wave test.
    callupWave = -1;
    tierChances = BuiltInTierChances();
    ResetRolePools(deckId);
}

void BattleShopSystem::Load(const BattleData& data, int deckId) {
    offers.fill(NoOffer);
    if (data.Shops) {
        if (data.Shops->size() != offers.size()) {
            engine::Log::Warning(Channel, "The stored run holds " + std::to_string(data.Shops->size()) +
                                              " shop offers; the first five are taken");
        }
        // The smaller size keeps the copy inside both arrays: a record of 3 offers leaves
        // positions 3 and 4 empty, one of 7 loses its last two.
        const std::size_t count = std::min(data.Shops->size(), offers.size());
        std::copy_n(data.Shops->begin(), count, offers.begin());
    } else {
        engine::Log::Warning(Channel, "The stored run holds no shop offers; the shop starts empty");
    }
    locked = data.Locked;
    randomSeed = data.ShopRandomSeed;
    callupCost = data.CallupCost;
    callupCostAdd = data.CallupCostAdd;
    callupWave = data.CallupWave;
    // The chances are not part of the stored file.
    tierChances = BuiltInTierChances();
    // The pools are not read from the record but rebuilt, so a resumed run needs the same deck id
    // to draw the same roles.
    ResetRolePools(deckId);
}

void BattleShopSystem::Save(BattleData& data) const {
    data.Shops = BattleData::StringArray(offers.begin(), offers.end());
    data.Locked = locked;
    data.ShopRandomSeed = randomSeed;
    // Load does not read this field back; it takes the built-in table again.
    data.Prioritys = tierChances;
    data.CallupCost = callupCost;
    data.CallupCostAdd = callupCostAdd;
    data.CallupWave = callupWave;
}

// A simulator run ignores the deck and takes the level 1 rows of the whole role table; other runs
// take what the deck gives.
void BattleShopSystem::ResetRolePools(int deckId) {
    rolePools = DeckRolePools::Empty();
    if (!IsSimulatorRun()) {
        rolePools = DeckRolePools::Build(deckId, RunStartSystem::Of(GetContext()).deckPools);
        return;
    }
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (row && row->level == 1) DeckRolePools::Enter(rolePools, row->cost, row->id);
    }
}

// --- offers ---

void BattleShopSystem::RefreshOffers() {
    if (!tierChances) tierChances = BuiltInTierChances();
    // The shop draws on a generator of its own, seeded from the run, so the
    // game's shared draws (waves, maps) are left exactly as they were.
    engine::XorShift128 random(randomSeed);
    // A run level outside the table uses its nearest end: with the built-in table, 0 draws as
    // level 1 and 12 as level 10.
    const int level = std::clamp(RunLevel(), tierChances->begin()->first, tierChances->rbegin()->first);
    const auto found = tierChances->find(level);
    static const std::vector<float> none;
    const std::vector<float>& chances = found != tierChances->end() ? found->second : none;

    for (int i = 0; i < OfferCount; ++i) {
        const int roll = random.Range(0, 100);
        const int tier = TierOf(chances, roll);
        std::vector<const std::string*> candidates;
        if (const auto pool = rolePools.find(tier); pool != rolePools.end()) {
            // An id is listed once per unit of its weight, so a single even pick honours the
            // weights: with weights 1 and 3, the second role comes up 3 times in 4.
            for (const auto& [id, weight] : pool->second)
                for (int w = 0; w < weight; ++w) candidates.push_back(&id);
        }
        std::string& offer = offers[static_cast<std::size_t>(i)];
        if (candidates.empty()) {
            // A deck without roles of this tier has nothing to offer here.
            engine::Log::Warning(Channel, "No role of cost " + std::to_string(tier) + " to offer");
            offer = NoOffer;
        } else {
            offer = *candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        }
        // Sent for a position left empty too, so listeners can drop the role shown there before.
        EventCenter::Instance().Publish(ShopEventKeys::OfferChanged, i);
    }
    const engine::XorShift128::State state = random.GetState();
    // Folds the generator's state into the one number that Save stores; the next refresh starts
    // from it instead of repeating this draw.
    randomSeed = static_cast<std::int32_t>(state[0] ^ state[1] ^ state[2] ^ state[3]);
    locked = false;
}

void BattleShopSystem::RefreshForNewRound() {
    // The lock lasts one round set-up. The seed is untouched, so the skipped draw is the one the
    // next refresh makes.
    if (locked) {
        locked = false;
        return;
    }
    RefreshOffers();
}

void BattleShopSystem::BuyRefresh() {
    IModeCoins* coins = Coins();
    if (!coins || !coins->CanAfford(RefreshPrice)) {
        Refuse("UI_NoGold");
        return;
    }
    coins->SpendCoin(RefreshPrice);
    // Goes through the same draw as the free refresh, so paying also clears the lock.
    RefreshOffers();
    if (IBattleScreens* screens = IBattleScreens::Find(GetContext(), "OpenShop")) screens->OpenShop();
}

const std::string& BattleShopSystem::GetOffer(int index) const {
    return IsOfferIndex(index) ? offers[static_cast<std::size_t>(index)] : NoOffer;
}

bool BattleShopSystem::IsOfferIndex(int index) const {
    return index >= 0 && index < OfferCount;
}

// --- purchases ---

template <class Place>
void BattleShopSystem::Purchase(int index, Place place) {
    if (!IsOfferIndex(index) || offers[static_cast<std::size_t>(index)].empty()) {
        engine::Log::Warning(Channel, "No offer at shop position " + std::to_string(index) + " to buy");
        return;
    }
    // A copy, because the position is emptied below and could change while the role is being
    // placed.
    const std::string roleId = offers[static_cast<std::size_t>(index)];
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
    if (!row) {
        engine::Log::Error(Channel, "RoleCfg not found with id " + roleId + "; the offer cannot be bought");
        return;
    }
    IModeCoins* coins = Coins();
    if (!coins || !coins->CanAfford(row->cost)) {
        Refuse("UI_NoGold");
        return;
    }
    BoardSystem* board = Board();
    // Placing comes before paying because only the board can tell whether the role fits; when it
    // does not, coins and offer stay as they were.
    if (!board || !place(*board, roleId)) {
        EventCenter::Instance().Publish(ShopEventKeys::Refused);
        BoardFeedback::ShowTip(GetContext(), "UI_FullGrids");
        return;
    }
    coins->SpendCoin(row->cost);
    offers[static_cast<std::size_t>(index)] = NoOffer;
    EventCenter::Instance().Publish(ShopEventKeys::OfferChanged, index);
    EventCenter::Instance().Publish(ShopEventKeys::RoleBought, row);
}

void BattleShopSystem::BuyOffer(int index, engine::Vector3 from) {
    Purchase(index, [from](BoardSystem& board, const std::string& id) { return board.AddRoleToKeep(id, from, -1); });
}

void BattleShopSystem::BuyOfferToUpgrade(int index) {
    // There is no fallback to the bench as in CallUp: a false from AddNewRole ends the purchase.
    Purchase(index, [](BoardSystem& board, const std::string& id) { return board.AddNewRole(id); });
}

// --- selling ---

int BattleShopSystem::GetSellPrice(const RoleEntity& role) const {
    const RoleCfg& row = role.GetCfg();
    // The same amount Purchase charged, so buying a level 1 role and selling it back comes out
    // even.
    if (row.level == 1) return row.cost;
    if (row.level == 2) return 3;
    return 5;
}

void BattleShopSystem::SellRole(const std::shared_ptr<RoleEntity>& role) {
    if (!role) {
        engine::Log::Warning(Channel, "No role to sell");
        return;
    }
    // Listeners may count roles at once, which is why the caller must have emptied the cell before
    // this call.
    EventCenter::Instance().Publish(ShopEventKeys::PopulationChanged);
    if (role->GetCardObject().Get()) role->DestroyCard();
    IBoardEquipment* equipment =
        GetContext() ? GetContext()->Get<IBoardEquipment>(IBoardEquipment::RegisteredName) : nullptr;
    if (equipment) equipment->UnequipAll(role);
    if (IModeCoins* coins = Coins()) coins->GainCoin(GetSellPrice(*role));
}

BattleShopSystem::SellCheck BattleShopSystem::CheckSell(const RoleEntity& role) const {
    const GridCell* cell = GridCell::Of(role);
    // The cell must hold this very object; pointing at a cell is not enough to be owned.
    if (!cell || cell->GetRole().get() != &role) return SellCheck::NotOwned;
    if (cell->GetKind() != CellKind::player && cell->GetKind() != CellKind::keep) return SellCheck::NotOwned;
    // Ownership is tested first, so an enemy during a fight reports NotOwned, not Fighting.
    return InFight() ? SellCheck::Fighting : SellCheck::Allowed;
}

bool BattleShopSystem::SellFromCell(const std::shared_ptr<RoleEntity>& role) {
    if (!role) return false;
    const SellCheck check = CheckSell(*role);
    if (check != SellCheck::Allowed) {
        engine::Log::Warning(Channel,
                             "Refused to sell " + role->GetCfg().id +
                                 (check == SellCheck::Fighting ? " during a fight" : ": not on a player cell"));
        return false;
    }
    // Keeps the role alive while its cell lets it go.
    const std::shared_ptr<RoleEntity> sold = role;
    // The cell cannot be null here, since CheckSell has just found the role on it.
    GridCell::Of(*sold)->RemoveRole();
    SellRole(sold);
    return true;
}

// --- call-up ---

std::optional<BattleShopSystem::CallupQuote> BattleShopSystem::QuoteCallup(const RoleCfg& row) const {
    // Star-1 ids are built as the class name plus "_1", so a role of any star leads to the same
    // row and price.
    std::string id = row.className + "_1";
    const RoleCfg* first = ConfigTables::Get<RoleCfg>(id);
    if (!first) {
        engine::Log::Warning(Channel, "No star-1 row " + id + " to call up for " + row.id);
        return std::nullopt;
    }
    return CallupQuote{std::move(id), GetCallupPrice(first->cost)};
}

int BattleShopSystem::GetCallupPrice(int basePrice) const {
    // In a new run the surcharge starts at 2 and grows by 1: a role of cost 3 is called up for 5,
    // then 6, then 7.
    return basePrice + callupCost;
}

void BattleShopSystem::CallUp(const std::string& roleId, int price) {
    const int wave = RunWave();
    // After a call-up in wave 3, further ones are refused until wave 4.
    if (wave <= callupWave) {
        BoardFeedback::ShowTip(GetContext(), "UI_HasCallup");
        return;
    }
    IModeCoins* coins = Coins();
    // The price is the caller's and is not worked out again here, so it should come from a quote
    // made after the last call-up.
    if (!coins || !coins->CanAfford(price)) {
        Refuse("UI_NoGold");
        return;
    }
    BoardSystem* board = Board();
    bool taken = false;
    if (board) {
        // During a fight the role may go only to the bench. Otherwise AddNewRole is tried first,
        // and the bench takes the role if that fails.
        if (InFight()) {
            taken = board->AddRoleToKeep(roleId);
        } else {
            taken = board->AddNewRole(roleId) || board->AddRoleToKeep(roleId);
        }
    }
    if (!taken) {
        EventCenter::Instance().Publish(ShopEventKeys::Refused);
        BoardFeedback::ShowTip(GetContext(), "UI_FullGrids");
        return;
    }
    coins->SpendCoin(price);
    // Reached only once the role is placed, so a refused attempt neither uses up the wave nor
    // raises the surcharge.
    callupWave = wave;
    callupCost += callupCostAdd;
}

// --- lookups ---

void BattleShopSystem::Refuse(std::string_view tipKey) const {
    BoardFeedback::ShowTip(GetContext(), tipKey);
    EventCenter::Instance().Publish(ShopEventKeys::Refused);
}

BoardSystem* BattleShopSystem::Board() const {
    // A null board makes Purchase and CallUp refuse with the full-grid tip; this log line tells
    // the two cases apart.
    BoardSystem* board = GetContext() ? GetContext()->Get<BoardSystem>() : nullptr;
    if (!board) engine::Log::Error(Channel, "No board system to place the role on");
    return board;
}

IModeCoins* BattleShopSystem::Coins() const {
    return IModeCoins::Of(GetContext(), Channel);
}

int BattleShopSystem::RunLevel() const {
    BattleModeSystem* mode = GetContext() ? GetContext()->Get<BattleModeSystem>() : nullptr;
    // Without a mode system the shop draws with the chances of level 1.
    return mode ? mode->GetRunStats().GetLevel() : 1;
}

int BattleShopSystem::RunWave() const {
    BattleModeSystem* mode = GetContext() ? GetContext()->Get<BattleModeSystem>() : nullptr;
    return mode ? mode->GetRunStats().GetWave() : 0;
}

bool BattleShopSystem::InFight() const {
    const BattleWorld* world = GetContext() ? GetContext()->Get<BattleWorld>() : nullptr;
    // No world counts as no fight, so selling and normal placement stay possible.
    return world && world->GetPhase() == BattlePhase::Fighting;
}

bool BattleShopSystem::IsSimulatorRun() const {
    const BattleModeSystem* mode = GetContext() ? GetContext()->Get<BattleModeSystem>() : nullptr;
    return mode && mode->IsSimulator();
}

}  // namespace quillfen
