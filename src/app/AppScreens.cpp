#include "app/AppScreens.h"

#include "run/uievents/BattleScreens.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/roles/DeckScreenPrefabTypes.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/shop/ShopPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/DebugPrefabTypes.h"
#endif

namespace quillfen {

void AppScreens::Register() {
    // The widgets first: the other areas' templates are built of them.
    WidgetPrefabTypes::Register();
    BattleStatusPrefabTypes::Register();
    BattleRoundPrefabTypes::Register();
    BattleInfoPanelPrefabTypes::Register();
    EquipmentPrefabTypes::Register();
    RolesPrefabTypes::Register();
    ShopPrefabTypes::Register();
    HomePrefabTypes::Register();
    DeckScreenPrefabTypes::Register();
#if QUILLFEN_DEBUG_TOOLS
    DebugPrefabTypes::Register();
#endif
    ExploreDialogScreens::Install();
    ExploreMapPrefabTypes::Register();
    ExploreResultPrefabTypes::Install();
    RoleScreenPrefabTypes::Register();
    // The skill and fate tooltip serves the battle's and the lobby's skill entries alike.
    BattleScreens::Handlers screens = BattleScreens::GetHandlers();
    screens.skillTip = [](const SkillCfg& row, engine::Vector3 position, bool fit) {
        SkillDetailUI::ShowSkill(row, position, fit);
    };
    screens.fateTip = [](const FateCfg& row, engine::Vector3 position, bool fit) {
        SkillDetailUI::ShowFate(row, position, fit);
    };
    screens.newerRewards = &NewerRewardUI::Show;
    BattleScreens::SetHandlers(std::move(screens));
}

}  // namespace quillfen
