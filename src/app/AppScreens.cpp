/*
 * Gathers the registration calls of the UI areas into one step, with the widgets ahead of the
 * rest. It keeps no state and does no duplicate check itself, so a repeated call runs each area's
 * Register again.
 */
#include "app/AppScreens.h"

#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/home/HomePrefabTypes.h"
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
    // The include above sits under the same switch, so the two must change together: with
    // QUILLFEN_DEBUG_TOOLS undefined or 0, neither is compiled.
    DebugPrefabTypes::Register();
#endif
    ExploreDialogScreens::Register();
    ExploreMapPrefabTypes::Register();
    ExploreResultPrefabTypes::Register();
    RoleScreenPrefabTypes::Register();
}

}  // namespace quillfen
