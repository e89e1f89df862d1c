/*
 * Starts a new record with its own BattleData, since Fields leaves a null one out of the save.
 */
#include "battle/world/ModeSaveData.h"

namespace quillfen {

ModeSaveData::ModeSaveData() : BattleData(std::make_shared<quillfen::BattleData>()) {}

bool ModeSaveData::HandleOldVersionData() {
    if (BattleData && BattleData->Population < BattleData->Level) BattleData->Population = BattleData->Level;
    return true;
}

}  // namespace quillfen
