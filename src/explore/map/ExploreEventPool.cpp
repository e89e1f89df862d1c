/*
 * Sorts dialog and trader rows into one deck per group key and deals from them, with a cursor per
 * key that remembers the last position dealt. Decks are shuffled on first use and again when they
 * run out. Fights skip the decks and come from the wave generator, which the constructor sets up.
 */
#include "explore/map/ExploreEventPool.h"

#include "config/ChapterCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/RandomUtil.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreMap";
}

ExploreEventPool::ExploreEventPool(const ChapterCfg* chapter, int enemyCells) {
    waveGenerator_.Init(chapter ? std::string_view(chapter->waveCfgId) : std::string_view(), enemyCells);
    for (DialogInfoCfg* row : ConfigTables::GetAll<DialogInfoCfg>()) {
        if (!row) continue;  // the slot of a blank line
        // A row that names several keys sits in several decks, and each deals it independently of
        // the others.
        for (const std::string& key : row->groupIds) {
            if (!key.empty()) dialogsByGroup_[key].push_back(row);
        }
    }
    for (TraderInfoCfg* row : ConfigTables::GetAll<TraderInfoCfg>()) {
        // A trader without a group list goes into no deck and is never dealt.
        if (!row || !row->group) continue;
        for (const std::string& key : *row->group) {
            if (!key.empty()) tradersByGroup_[key].push_back(row);
        }
    }
}

// Needs a deck that is not empty, which both callers check. The deck is taken by reference because
// its shuffled order must last between calls. With 3 entries, the calls deal positions 0, 1 and 2;
// the fourth reaches 3, reshuffles and deals 0 again, so the last entry of one round can also open
// the next.
template <class Row>
Row* ExploreEventPool::Deal(std::vector<Row*>& deck, std::map<std::string, int>& cursors, const std::string& key) {
    auto found = cursors.find(key);
    if (found != cursors.end()) {
        ++found->second;
    } else {
        RandomUtil::Shuffle(deck);
        found = cursors.emplace(key, 0).first;
    }
    if (found->second >= static_cast<int>(deck.size())) {
        found->second = 0;
        RandomUtil::Shuffle(deck);
    }
    return deck[static_cast<std::size_t>(found->second)];
}

std::optional<std::string> ExploreEventPool::DrawDialog(const std::string& groupKey) {
    auto deck = dialogsByGroup_.find(groupKey);
    if (deck == dialogsByGroup_.end() || deck->second.empty()) return std::nullopt;
    return Deal(deck->second, dialogCursor_, groupKey)->id;
}

std::optional<std::string> ExploreEventPool::DrawTrader(const std::string& groupKey, std::vector<std::string>& goods,
                                                        float& priceFactor) {
    auto deck = tradersByGroup_.find(groupKey);
    if (deck == tradersByGroup_.end() || deck->second.empty()) return std::nullopt;
    const TraderInfoCfg* trader = Deal(deck->second, traderCursor_, groupKey);
    // The cursor has already moved on, so a refused trader uses up its turn and the next call gets
    // the one after it. The goods and price of the caller are left as they were.
    if (trader->itemIds.empty() || trader->priceFactorRange.size() < 2) {
        engine::Log::Error(Channel, "Trader " + trader->id + " has no goods or no price range; not placed");
        return std::nullopt;
    }
    // A copy is shuffled (the same draws): shuffling the shared row would make every later
    // trader depend on the ones drawn before it in the process, so one seed would not give one map.
    std::vector<std::string> shuffled = trader->itemIds;
    RandomUtil::Shuffle(shuffled);
    goods.assign(GoodsPerTrader, std::string());
    // The modulo fills every slot from a short list: 3 items land as 0, 1, 2, 0, 1. With more than
    // five, only the first five of the shuffle are sold. The emptiness check above keeps the
    // divisor from being 0.
    for (std::size_t i = 0; i < goods.size(); ++i) goods[i] = shuffled[i % shuffled.size()];
    // Drawn after the goods shuffle; swapping the two would change what a given seed produces.
    priceFactor = engine::SharedRandom::Get().Range(trader->priceFactorRange[0], trader->priceFactorRange[1]);
    return trader->id;
}

const FightGroupCfg* ExploreEventPool::GetFightGroup(int depth) const {
    // Depth counts from 0 and waves from 1, so depth 0 asks for wave 1. GetMonsterGroup uses the
    // same shift, which keeps the fight group and the wave in step.
    return waveGenerator_.PickFightGroup(depth + 1);
}

MonsterWave ExploreEventPool::GetMonsterGroup(int depth) {
    // Keeps the low 32 bits of the clock's ticks and reinterprets them as signed, so the seed can
    // be negative: 0xffffffff becomes -1. As the clock moves on, two calls for the same depth can
    // give different waves.
    auto seed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(WallClock::Current().GetUtcNow().Ticks() & 0xffffffffLL));
    return waveGenerator_.GenerateWave(depth + 1, seed);
}

}  // namespace quillfen
