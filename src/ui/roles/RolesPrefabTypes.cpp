/*
 * Makes the role and talent panels and two talent screens known to the prefab registry. The shared
 * widget and layout types are registered first, then the plain components from one table, then the
 * screens through the UI framework. It keeps no flag of its own, so calling it repeatedly relies
 * on each registrar it calls accepting a repeat.
 */
#include "ui/roles/RolesPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/LayoutPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/FateDetailItem.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
void RolesPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    // Each row must name the same type twice: the compiler would accept one class's name beside
    // another's factory, and templates would then get the wrong component.
    engine::PrefabTypeList::RegisterAll({
        {RolePropretyGroup::ClassName, &engine::PrefabTypeList::Plain<RolePropretyGroup>},
        {RoleUpgradePropertyLine::ClassName, &engine::PrefabTypeList::Plain<RoleUpgradePropertyLine>},
        {RoleDetailSkillItem::ClassName, &engine::PrefabTypeList::Plain<RoleDetailSkillItem>},
        {RoleSkillGroup::ClassName, &engine::PrefabTypeList::Plain<RoleSkillGroup>},
        {FateDetailItem::ClassName, &engine::PrefabTypeList::Plain<FateDetailItem>},
        {ResultStatisticsGroup::ClassName, &engine::PrefabTypeList::Plain<ResultStatisticsGroup>},
        {TalentItem::ClassName, &engine::PrefabTypeList::Plain<TalentItem>},
    });
    // Clicking a TalentItem opens TalentUpgradeUI, so the popup is registered along with the item.
    UIFrameworkPrefabTypes::RegisterScreen<TalentUpgradeUI>();
    UIFrameworkPrefabTypes::RegisterScreen<TalentMainUI>();
}

}  // namespace quillfen
