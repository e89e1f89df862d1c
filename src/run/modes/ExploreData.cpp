/*
 * Brings a record's collected income and interest back into range after the base's own repair, so
 * a negative income becomes 0, and reports success whatever the base returned.
 */
#include "run/modes/ExploreData.h"

#include <algorithm>

namespace quillfen {

bool ExploreData::HandleOldVersionData() {
    ModeSaveData::HandleOldVersionData();
    income = std::clamp(income, 0, quillfen::BattleData::MaxCount);
    interest = std::clamp(interest, 0, quillfen::BattleData::MaxCount);
    return true;
}

}  // namespace quillfen
