#include "ui/widgets/ItemIconNames.h"

#include "core/Localization.h"

namespace quillfen {

std::string ItemIconNames::GetItemText(BattleItemType type) {
    switch (type) {
        case BattleItemType::Coin:
            return Localization::GetText("ITEM_Coin");
        case BattleItemType::HP:
            return Localization::GetText("ITEM_HP");
        case BattleItemType::BaseIncome:
            return Localization::GetText("ITEM_Income");
        case BattleItemType::Interest:
            return Localization::GetText("ITEM_Interest");
        case BattleItemType::Exp:
            return Localization::GetText("ITEM_Exp");
        default:
            return {};
    }
}

}  // namespace quillfen
