// The save of a running game mode: the deck chosen for the run and the run's
// whole state (BattleData). The explore and endless saves derive from it. It
// lives with the run modes because the run state belongs to the battle layer,
// which the save records below it cannot see. Loading raises a population that
// fell below the run's level, whatever the version.
#pragma once

#include <cstdint>
#include <pugixml.hpp>

#include "battle/world/BattleData.h"
#include "meta/save/SaveData.h"

namespace quillfen {

class ModeSaveData : public SaveData {
public:
    std::int32_t DeckId = -1;
    quillfen::BattleData BattleData;

    using SaveData::HandleOldVersionData;
    bool HandleOldVersionData() override {
        if (BattleData.Population < BattleData.Level) BattleData.Population = BattleData.Level;
        return true;
    }

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        SaveData::Fields(self, v);
        v.Value("DeckId", self.DeckId);
        v.Nested("BattleData", self.BattleData);
    }
};

}  // namespace quillfen
