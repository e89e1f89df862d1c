#include "ui/roles/RoleScreenPrefabTypes.h"

#include <memory>
#include <string>

#include "battle/world/WorldPrefabTypes.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/CustomCardGroup.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/roles/RolesPrefabTypes.h"

namespace quillfen {

void RoleScreenPrefabTypes::Register() {
    RolesPrefabTypes::Register();
    // The role growth and new-role screens make the role's model, whose template holds the battle's model
    // parts (its animator and the animation events' caller); the lobby comes before any battle registers them.
    WorldPrefabTypes::Register();
    if (!engine::PrefabRegistry::IsRegistered(DeckSelectDeckItem::ClassName)) {
        engine::PrefabRegistry::Register(
            std::string(DeckSelectDeckItem::ClassName),
            [](const engine::PrefabProperties&) { return std::make_shared<DeckSelectDeckItem>(); });
    }
    if (!engine::PrefabRegistry::IsRegistered(CustomCardGroup::ClassName)) {
        engine::PrefabRegistry::Register(std::string(CustomCardGroup::ClassName), &CustomCardGroup::FromProperties);
    }
    UIFrameworkPrefabTypes::RegisterScreen<DeckSelectUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleGrowthUI>();
    UIFrameworkPrefabTypes::RegisterScreen<RoleUpgradeUI>();
    UIFrameworkPrefabTypes::RegisterScreen<GetNewRoleUI>();
}

}  // namespace quillfen
