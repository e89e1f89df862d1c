// The catalog entries of the run modes: each controller lands under the base's
// name as its own class, and the endless record under its own name.
#include <gtest/gtest.h>

#include "battle/world/BattleSystemCatalog.h"
#include "core/SystemContainer.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/EndlessRecordSystem.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/modes/SimulatorModeSystem.h"
#include "run/shop/IModeCoins.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

template <class Mode>
bool RegistersAsController(std::string_view name) {
    SystemContainer container;
    if (!BattleSystemCatalog::RegisterInto(container, name, BattleModeSystem::ClassName)) return false;
    return dynamic_cast<Mode*>(container.Get<BattleModeSystem>()) != nullptr;
}

TEST(RegisterRunModeSystemsTest, EveryModeAndTheRecordAreInTheCatalog) {
    ScopedBattleCatalog catalog;
    RegisterRunModeSystems();
    EXPECT_TRUE(RegistersAsController<SimulatorModeSystem>("SimulatorModeSystem"));
    EXPECT_TRUE(RegistersAsController<EndlessModeSystem>("EndlessModeSystem"));
    EXPECT_TRUE(RegistersAsController<ExploreModeSystem>("ExploreModeSystem"));
    SystemContainer container;
    ASSERT_TRUE(BattleSystemCatalog::RegisterInto(container, "EndlessRecordSystem"));
    // The shops pay through the controller.
    ASSERT_TRUE(BattleSystemCatalog::RegisterInto(container, "EndlessModeSystem", BattleModeSystem::ClassName));
    EXPECT_NE(IModeCoins::Of(&container, "test"), nullptr);
    EXPECT_NE(container.Get<EndlessRecordSystem>(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
