// What the tests that build a whole battle root of an endless run share: every
// real battle system the game registers for the run (board, shop and
// equipment, fates, rewards, run modes), with the role fixture's stand-in
// views and effects (such a test has no models to draw), the run's deck pools
// of one role, and the run modes' endless handlers. The catalog and the
// globals are put back by the tests' own scoped guards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BoardCatalogEntries.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/RunStart.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/RoleFixture.h"

namespace quillfen::test {

// What an endless run on the row "E1" starts from: its deck pools offer the one role in every cost tier,
// so a higher run level still fills each offer.
inline RunStart EndlessRunStart(const std::string& roleId) {
    RunStart start;
    start.mode = GameMode::Endless;
    start.endlessCfgId = "E1";
    start.deckPools = [roleId](int) {
        DeckRolePools::Pools pools = DeckRolePools::Empty();
        for (int tier = 1; tier <= 5; ++tier) DeckRolePools::Enter(pools, tier, roleId);
        return pools;
    };
    return start;
}

// The catalog of an endless battle with the fixture's views and effects (not owned: the fixture keeps them).
inline void RegisterEndlessRunBattle(StandInViewSource* views, StandInEffectSystem* effects) {
    BattleSystemCatalog::Clear();
    BoardCatalogEntries::Add();
    RegisterShopSystems();
    RegisterFateSystems();
    RegisterRewardSystems();
    RegisterRunModeSystems();
    BattleSystemCatalog::Add("BattlePoolRegistry", [views](ISystemContainer& c, std::string_view) {
        c.Register<StandInViewSource>(std::shared_ptr<StandInViewSource>(views, [](auto*) {}),
                                      IRoleViewSource::SystemKey);
    });
    BattleSystemCatalog::Add("EffectSystem", [effects](ISystemContainer& c, std::string_view) {
        c.Register<StandInEffectSystem>(std::shared_ptr<StandInEffectSystem>(effects, [](auto*) {}),
                                        IEffectSystem::SystemKey);
    });
}

}  // namespace quillfen::test
