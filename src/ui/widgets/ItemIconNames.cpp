#include "ui/widgets/ItemIconNames.h"

#include "ui/widgets/UiFormat.h"

namespace quillfen {

std::string ItemIconNames::GetItemText(BattleItemType type) {
    // The same names as the display formats' item names; only an item that has none reads as empty here
    // (the formats fall back to the coin's name).
    switch (type) {
        case BattleItemType::Coin:
        case BattleItemType::HP:
        case BattleItemType::BaseIncome:
        case BattleItemType::Interest:
        case BattleItemType::Exp:
            return UiFormat::GetItemName(type);
        default:
            return {};
    }
}

}  // namespace quillfen
