#include "ui/roles/RolesPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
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
namespace {

template <class T>
void RegisterPlain() {
    if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
    engine::PrefabRegistry::Register(std::string(T::ClassName),
                                     [](const engine::PrefabProperties&) { return std::make_shared<T>(); });
}

}  // namespace

void RolesPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    LayoutPrefabTypes::Register();
    RegisterPlain<RolePropretyGroup>();
    RegisterPlain<RoleUpgradePropertyLine>();
    RegisterPlain<RoleDetailSkillItem>();
    RegisterPlain<RoleSkillGroup>();
    RegisterPlain<FateDetailItem>();
    RegisterPlain<ResultStatisticsGroup>();
    RegisterPlain<TalentItem>();
    UIFrameworkPrefabTypes::RegisterScreen<TalentUpgradeUI>();
    UIFrameworkPrefabTypes::RegisterScreen<TalentMainUI>();
}

}  // namespace quillfen
