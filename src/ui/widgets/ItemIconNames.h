// ItemIconNames: the localized name of a run resource (coins, health, base
// income, interest, experience) for the item view's resource display. Other
// kinds have no name here. Static only.
#pragma once

#include <string>

#include "config/BattleItemType.h"

namespace quillfen {

class ItemIconNames {
public:
    // The empty string (no text lookup) for kinds that are not run resources.
    static std::string GetItemText(BattleItemType type);
};

}  // namespace quillfen
