// The reward, honor and UI event systems are made by the battle catalog under
// the names of the battle's registration order.
#include <gtest/gtest.h>

#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "core/SystemContainer.h"
#include "run/honors/HonorSystem.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

TEST(RegisterRewardSystemsTest, CatalogMakesEachSystemUnderItsOrderName) {
    ScopedBattleCatalog catalog;
    // The catalog is static and shared by the whole process. Emptying it first means that only
    // what RegisterRewardSystems adds can satisfy the lookups below.
    BattleSystemCatalog::Clear();
    RegisterRewardSystems();
    const auto& order = BattleMono::BattleSystemOrder();
    const auto explore = BattleMono::ModeSystemOrder(GameMode::Explore);
    // The names are compared as exact text, so a spelling that differs from the order list fails
    // here. HonorSystem is looked up in the Explore mode's list instead of the battle's.
    for (std::string_view name : {"BattleUiEventSystem", "BattleRewardSystem", "NewbieRewardSystem"})
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
    EXPECT_NE(std::find(explore.begin(), explore.end(), "HonorSystem"), explore.end());

    SystemContainer container;
    // The assert ends the test at the first name the catalog cannot make, before the lookups by
    // type.
    for (std::string_view name : {"BattleUiEventSystem", "BattleRewardSystem", "NewbieRewardSystem", "HonorSystem"})
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(container, name)) << name;
    EXPECT_NE(container.Get<BattleUiEventSystem>(), nullptr);
    EXPECT_NE(container.Get<BattleRewardSystem>(), nullptr);
    EXPECT_NE(container.Get<NewbieRewardSystem>(), nullptr);
    // The interface name is a second key besides the concrete type checked above, and the
    // registrations made in the loop must fill both.
    EXPECT_NE(container.Get<INewbieReward>(INewbieReward::RegisteredName), nullptr)
        << "the settle state finds the track through its interface";
    EXPECT_NE(container.Get<HonorSystem>(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
