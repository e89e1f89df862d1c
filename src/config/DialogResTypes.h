// DialogResTypes: what choosing a dialog option does. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the DialogResultCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class DialogResTypes : std::int32_t {
    None = 0,
    Coin = 1,
    HP = 2,
    BaseIncome = 3,
    Interest = 4,
    Exp = 5,
    GainRandomRole = 11,
    LoseRandomRole = 12,
    UpgradeRandomRole = 13,
    DowngradeRandomRole = 14,
    SelectGainRole = 15,
    SelectLoseRole = 16,
    SelectUpgradeRole = 17,
    SelectDowngradeRole = 18,
    SelectLoseRoleInterest = 19,
    SelectDowngradeRoleBaseIncome = 20,
    AddHonor = 31,
    SelectGainEquipment = 201,
};

}  // namespace quillfen
