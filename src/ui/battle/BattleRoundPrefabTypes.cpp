/*
 * Fills the prefab registry with the component types that the round's templates name, widget and
 * board types first and the screens after them. Screens go through UIFrameworkPrefabTypes, while
 * two plain components are registered directly, each behind an IsRegistered check so that a
 * repeated call passes over them.
 */
#include "ui/battle/BattleRoundPrefabTypes.h"

#include <memory>

#include "battle/board/BoardPrefabTypes.h"
#include "engine/prefab/PrefabRegistry.h"
#include "ui/battle/BattleEffectUI.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/CustomCardGroup.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void BattleRoundPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    BoardPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<KeepGridsUI>();
    // The bench bar's row lays its cells out as a fanned hand.
    if (!engine::PrefabRegistry::IsRegistered(CustomCardGroup::ClassName)) {
        // The card group is built by its own FromProperties, so its template's properties reach
        // it. BattleGroundInfo below ignores the properties it is given and starts from its
        // defaults.
        engine::PrefabRegistry::Register(std::string(CustomCardGroup::ClassName), &CustomCardGroup::FromProperties);
    }
    UIFrameworkPrefabTypes::RegisterScreen<BattleEffectUI>();
    UIFrameworkPrefabTypes::RegisterScreen<ShopUI>();
    UIFrameworkPrefabTypes::RegisterScreen<FightStartUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoundResultUI>();
    UIFrameworkPrefabTypes::RegisterScreen<FightRewardsUI>();
    if (!engine::PrefabRegistry::IsRegistered(BattleGroundInfo::ClassName)) {
        engine::PrefabRegistry::Register(std::string(BattleGroundInfo::ClassName), [](const engine::PrefabProperties&) {
            return std::make_shared<BattleGroundInfo>();
        });
    }
}

}  // namespace quillfen
