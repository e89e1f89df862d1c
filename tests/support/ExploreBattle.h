// The explore battle's systems as its root registers them from the catalog
// (the reward system, then the explore mode's systems in their order, the mode
// controller under its interface's name), with the run's equipment a stand-in,
// and the run start the root registers with them.
// The battle's screens go in after them, as the root registers them: the test's
// own, or a recording one. The test registers the catalog's areas first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/RunStart.h"
#include "core/GameMode.h"
#include "core/SystemContainer.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {

// What an explore run of the chapter starts from.
inline RunStart ExploreRunStart(std::string chapterId) {
    RunStart start;
    start.mode = GameMode::Explore;
    start.chapterId = std::move(chapterId);
    return start;
}

// Call under ASSERT_NO_FATAL_FAILURE.
inline void MakeExploreBattle(std::unique_ptr<SystemContainer>& battle, RunStart start,
                              std::shared_ptr<IBattleScreens> screens = std::make_shared<RecordingBattleScreens>()) {
    battle = std::make_unique<SystemContainer>();
    battle->Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
    ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, "BattleRewardSystem"));
    const std::vector<std::string_view> names = BattleMono::ModeSystemOrder(GameMode::Explore);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, names[i], i == 0 ? "BattleModeSystem" : ""));
    }
    battle->Register<RunStartSystem>(std::make_shared<RunStartSystem>(std::move(start)));
    battle->Register<IBattleScreens>(std::move(screens));
    battle->Register<IAnalytics>(std::make_shared<RecordingAnalytics>());
}

}  // namespace quillfen::test
