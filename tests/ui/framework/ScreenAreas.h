// Every screen area's template types, as the game registers them, for the tests that open every shipped
// screen (a fixture's ScopedPrefabTypes unregisters them again).
#pragma once

#include "battle/board/BoardPrefabTypes.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/world/WorldPrefabTypes.h"
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/ui/UiPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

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
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/DebugPrefabTypes.h"
#endif

namespace quillfen::test {

inline void RegisterScreenAreas() {
    ExploreDialogScreens::Register();
    BattleStatusPrefabTypes::Register();
    EquipmentPrefabTypes::Register();
    BattleRoundPrefabTypes::Register();
    RolesPrefabTypes::Register();
    ShopPrefabTypes::Register();
    HomePrefabTypes::Register();
    BattleInfoPanelPrefabTypes::Register();
    DeckScreenPrefabTypes::Register();
    ExploreMapPrefabTypes::Register();
    ExploreResultPrefabTypes::Register();
    RoleScreenPrefabTypes::Register();
#if QUILLFEN_DEBUG_TOOLS
    DebugPrefabTypes::Register();
#endif
}

// The game's component types of every area, the engine's own included.
inline void RegisterAllTypes() {
    engine::UiPrefabTypes::Register();
    engine::AudioPrefabTypes::Register();
    UIFrameworkPrefabTypes::Register();
    FxPrefabTypes::Register();
    WidgetPrefabTypes::Register();
    BoardPrefabTypes::Register();
    WorldPrefabTypes::Register();
    RegisterScreenAreas();
}

}  // namespace quillfen::test
