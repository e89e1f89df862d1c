// The explore battle's systems as its root registers them from the catalog
// (the reward system, then the explore mode's systems in their order, the mode
// controller under its interface's name), with the run's equipment a stand-in.
// The battle's screens go in after them, as the root registers them: the test's
// own, or a recording one; then sounds nobody hears. The test registers the catalog's areas first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/IBattleScreens.h"
#include "core/GameMode.h"
#include "core/SystemContainer.h"
#include "support/RecordingBattleScreens.h"
#include "support/RecordingBattleSounds.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {

// Call under ASSERT_NO_FATAL_FAILURE.
inline void MakeExploreBattle(std::unique_ptr<SystemContainer>& battle,
                              std::shared_ptr<IBattleScreens> screens = std::make_shared<RecordingBattleScreens>()) {
    battle = std::make_unique<SystemContainer>();
    battle->Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
    ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, "BattleRewardSystem"));
    const std::vector<std::string_view> names = BattleMono::ModeSystemOrder(GameMode::Explore);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, names[i], i == 0 ? "BattleModeSystem" : ""));
    }
    battle->Register<IBattleScreens>(std::move(screens));
    battle->Register<IBattleSounds>(std::make_shared<RecordingBattleSounds>());
}

}  // namespace quillfen::test
