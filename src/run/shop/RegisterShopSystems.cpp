/*
 * Adds the three shop and equipment system types to the battle catalog, each under its own
 * ClassName, so that a battle can build them by name.
 */
#include "run/shop/RegisterShopSystems.h"

#include "battle/world/BattleSystemCatalog.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/shop/BattleShopSystem.h"

namespace quillfen {

void RegisterShopSystems() {
    BattleSystemCatalog::AddType<EquipmentSystem>(EquipmentSystem::ClassName);
    BattleSystemCatalog::AddType<BattleShopSystem>(BattleShopSystem::ClassName);
    BattleSystemCatalog::AddType<EquipmentShopSystem>(EquipmentShopSystem::ClassName);
}

}  // namespace quillfen
