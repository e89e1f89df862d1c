// The fates' systems join the battle catalog under the names of the battle's
// registration order, and each name makes its own class.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/buffs/status/IDotModifiers.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "core/SystemContainer.h"
#include "run/fates/DotModifierSystem.h"
#include "run/fates/FateEffectSystem.h"
#include "run/fates/FateSystem.h"
#include "run/fates/RegisterFateSystems.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

TEST(RegisterFateSystems, AddsTheThreeSystemsUnderTheBattlesNames) {
    ScopedBattleCatalog catalog;
    BattleSystemCatalog::Clear();
    RegisterFateSystems();
    RegisterFateSystems();  // a second call changes nothing

    const auto& order = BattleMono::BattleSystemOrder();
    SystemContainer container;
    for (std::string_view name : {FateSystem::ClassName, FateEffectSystem::ClassName, DotModifierSystem::ClassName}) {
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(container, name)) << name;
    }
    EXPECT_NE(container.Get<FateSystem>(), nullptr);
    EXPECT_NE(container.Get<FateEffectSystem>(), nullptr);
    EXPECT_NE(container.Get<IDotModifiers>(IDotModifiers::SystemKey), nullptr);
}

}  // namespace
}  // namespace quillfen::test
