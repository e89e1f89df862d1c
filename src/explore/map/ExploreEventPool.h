// The event content of one explore map: the decks of dialogs and traders by
// group key, dealt so that a group repeats its entries only after all of them
// came up, and the chapter's wave generator that makes the fights' enemies.
// One per map: every build and every load makes a new one. Draws come from the
// shared random source in the order written beside each operation.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/MonsterSpawn.h"
#include "battle/world/WaveGenerator.h"

namespace quillfen {

class ChapterCfg;
class DialogInfoCfg;
class FightGroupCfg;
class TraderInfoCfg;

class ExploreEventPool {
public:
    static constexpr int GoodsPerTrader = 5;

    // Files every dialog and trader row under each non-empty group key it names (in file order).
    // The fights' waves hand out cells below `enemyCells`, the battle's enemy cell count.
    ExploreEventPool(const ChapterCfg* chapter, int enemyCells);

    // The next dialog of the group's deck (a shuffle when the deck starts or restarts);
    // none when no dialog names the key.
    std::optional<std::string> DrawDialog(const std::string& groupKey);
    // The next trader of the group's deck, then its goods shuffle and the price factor
    // draw; none (and no draw) when no trader names the key, or when the trader has no
    // goods or no price range (logged).
    std::optional<std::string> DrawTrader(const std::string& groupKey, std::vector<std::string>& goods,
                                          float& priceFactor);
    const FightGroupCfg* GetFightGroup(int depth) const;
    // The wave of depth + 1, seeded from the UTC clock (the source keeps that seed's state).
    MonsterWave GetMonsterGroup(int depth);
    const WaveGenerator& GetWaveGenerator() const { return waveGenerator_; }

private:
    template <class Row>
    static Row* Deal(std::vector<Row*>& deck, std::map<std::string, int>& cursors, const std::string& key);

    std::map<std::string, std::vector<DialogInfoCfg*>> dialogsByGroup_;
    std::map<std::string, std::vector<TraderInfoCfg*>> tradersByGroup_;
    std::map<std::string, int> dialogCursor_;
    std::map<std::string, int> traderCursor_;
    WaveGenerator waveGenerator_;
};

}  // namespace quillfen
