#include "run/modes/ExploreData.h"

#include <algorithm>

namespace quillfen {

bool ExploreData::HandleOldVersionData() {
    ModeSaveData::HandleOldVersionData();
    income = std::max(income, 0);
    interest = std::max(interest, 0);
    return true;
}

}  // namespace quillfen
