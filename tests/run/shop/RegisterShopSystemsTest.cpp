/*
 * Registers the shop systems in an emptied catalog, has the catalog put three of them into a fresh
 * container by name, then looks them up again by concrete class and by interface key. A name the
 * catalog does not know ends the test at the assertion in the loop, so the lookups run only on a
 * filled container.
 */
#include <gtest/gtest.h>

#include "battle/board/IBoardEquipment.h"
#include "battle/role/IEquipmentSystem.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/IBattleShop.h"
#include "battle/world/IEquipmentActions.h"
#include "core/SystemContainer.h"
#include "run/equipment/IEquipmentBag.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

// The battle finds each system under its name through the interfaces it looks them up by.
TEST(RegisterShopSystemsTest, SystemsAreFoundUnderTheirNamesThroughTheBattlesInterfaces) {
    ScopedBattleCatalog catalog;
    // Emptied first, so a name found below can only come from RegisterShopSystems.
    BattleSystemCatalog::Clear();
    RegisterShopSystems();
    SystemContainer container;
    for (const char* name : {"EquipmentSystem", "BattleShopSystem", "EquipmentShopSystem"})
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(container, name)) << name;

    EXPECT_NE(container.Get<EquipmentSystem>(), nullptr);
    // Lookup by key and interface is checked apart from lookup by class: finding EquipmentSystem
    // above says nothing about its interfaces.
    EXPECT_NE(container.Get<IEquipmentSystem>(IEquipmentSystem::SystemKey), nullptr);
    EXPECT_NE(container.Get<IBoardEquipment>(IBoardEquipment::RegisteredName), nullptr);
    EXPECT_NE(container.Get<IEquipmentActions>(IEquipmentActions::RegisteredName), nullptr);
    // Rewards hand their equipment to the bag through this one.
    EXPECT_NE(container.Get<IEquipmentBag>(IEquipmentBag::RegisteredName), nullptr);
    EXPECT_NE(container.Get<IBattleShop>(IBattleShop::RegisteredName), nullptr);
    EXPECT_NE(container.Get<BattleShopSystem>(), nullptr);
    EXPECT_NE(container.Get<EquipmentShopSystem>(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
