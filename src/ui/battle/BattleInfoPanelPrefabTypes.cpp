/*
 * Registers one row component and five screens of the battle panels, and lists those same six by
 * name. The row comes from a table both functions read, while the screens are written out in each,
 * so a screen added to one must be added to the other by hand.
 */
#include "ui/battle/BattleInfoPanelPrefabTypes.h"

#include "engine/prefab/PrefabTypeList.h"
#include "ui/battle/DamageStatisticItem.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

namespace {

// Built anew on each call, so a row type added here reaches both the registration and the name
// list.
std::vector<engine::PrefabType> Components() {
    return {
        {DamageStatisticItem::ClassName, &engine::PrefabTypeList::Plain<DamageStatisticItem>},
    };
}

}  // namespace

void BattleInfoPanelPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    // The role detail's slots and skill entries and the fate panels' rows.
    EquipmentPrefabTypes::Register();
    RolesPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<DamageStatisticUI>();
    UIFrameworkPrefabTypes::RegisterScreen<SkillDetailUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleDetailUI>();
    UIFrameworkPrefabTypes::RegisterScreen<PlayerFateUI>();
    UIFrameworkPrefabTypes::RegisterScreen<EnemyFateUI>();
    engine::PrefabTypeList::RegisterAll(Components());
}

// The row's name comes first, then the screens in the order Register takes them. What Register
// brings in through the widget, equipment and role registrars is left out, so this is less than
// all it registers.
std::vector<std::string> BattleInfoPanelPrefabTypes::Names() {
    std::vector<std::string> names = engine::PrefabTypeList::NamesOf(Components());
    names.emplace_back(DamageStatisticUI::ClassName);
    names.emplace_back(SkillDetailUI::ClassName);
    names.emplace_back(RoleDetailUI::ClassName);
    names.emplace_back(PlayerFateUI::ClassName);
    names.emplace_back(EnemyFateUI::ClassName);
    return names;
}

}  // namespace quillfen
