#include "ui/battle/BattleInfoPanelPrefabTypes.h"

#include "engine/prefab/PrefabTypeList.h"
#include "ui/battle/DamageStatisticItem.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

namespace {

std::vector<engine::PrefabType> Components() {
    return {
        {DamageStatisticItem::ClassName, &engine::PrefabTypeList::Plain<DamageStatisticItem>},
    };
}

}  // namespace

void BattleInfoPanelPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<DamageStatisticUI>();
    UIFrameworkPrefabTypes::RegisterScreen<SkillDetailUI>();
    engine::PrefabTypeList::RegisterAll(Components());
}

std::vector<std::string> BattleInfoPanelPrefabTypes::Names() {
    std::vector<std::string> names = engine::PrefabTypeList::NamesOf(Components());
    names.emplace_back(DamageStatisticUI::ClassName);
    names.emplace_back(SkillDetailUI::ClassName);
    return names;
}

}  // namespace quillfen
