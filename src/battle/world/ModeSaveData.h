// The save record of a running mode: the deck the run uses and its run record.
// The run controller holds one and hands it to every system that takes part in
// the mode save (IModeSaveSystem: the battle world, the equipment, the explore
// map), so it lives beside the battle world; the endless and explore records
// derive from it and add their own fields. The save file manager writes and reads it like every other save
// record (its fields listed once in Fields, base fields first).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "battle/world/BattleData.h"
#include "meta/save/SaveData.h"

namespace quillfen {

class ModeSaveData : public SaveData {
public:
    ModeSaveData();

    std::int32_t DeckId = -1;
    // Shared with the battle world, which keeps the same record while the scene lives.
    std::shared_ptr<quillfen::BattleData> BattleData;

    using SaveData::HandleOldVersionData;
    // On every load, whatever the version: a run never holds fewer places on
    // the board than its level gives (Population is raised to Level).
    bool HandleOldVersionData() override;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        SaveData::Fields(self, v);
        v.Value("DeckId", self.DeckId);
        if (self.BattleData) v.Nested("BattleData", *self.BattleData);
    }
};

}  // namespace quillfen
