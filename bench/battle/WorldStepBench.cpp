// One logic step of the battle world in its fight state with N idle roles
// (half per camp), N = 10, 30, 60, reported per step and as a fraction of the
// 33 ms step budget ("of_budget", measured in the same run). The roles run
// their behaviour states but have no view and no board to path on, so they
// stand idle: this is the cost of the world's step (round state, camp walks)
// and of each role's idle tick, not of a fight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/RoundFightState.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/SystemContainer.h"
#include "engine/core/Log.h"
#include "tests/support/ConfigFixture.h"

namespace {

using namespace quillfen;

constexpr double kStepBudgetSeconds = 0.033;

const char* const kRoleRow =
    "Hero||Icon/Hero|Name_Hero|Desc|HeroKey|||||||1|1|1|1|Model/Hero|3|1|2|4|1000|100|0|0|0|0|0.5|10|0|0|0|0|||";

void BM_WorldLogicStep(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    test::ScopedConfigTables tables;
    tables.Set("RoleCfg", kRoleRow);
    tables.Set("SkillCfg", "");
    tables.Set("BuffCfg", "");
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>("Hero");
    if (!cfg) {
        state.SkipWithError("the role row did not load");
        return;
    }
    SystemContainer container;
    BattleWorld& world = container.Register<BattleWorld>();
    // Nobody hears the measured fight.
    container.Register<IBattleSounds>(std::make_shared<SilentBattleSounds>());
    const BattleRuntime::Binding running(container);
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const auto role = RoleEntity::Create(*cfg, 1);
        world.SpawnRole(i % 2 == 0 ? Camp::Player : Camp::Monster, role, {static_cast<float>(i), 0, 0},
                        engine::Quaternion::Identity());
    }
    world.GetStateMachine().ChangeState(&RoundFightState::Instance());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.stateTimerMs = RoundFightState::TimeLimitMs;
        world.LogicTick(33);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Measured in the same run: the mean step's share of the 33 ms it stands for.
    state.counters["of_budget"] =
        elapsed.count() /
        (static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) * kStepBudgetSeconds);
    world.Destroy();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_WorldLogicStep)->Arg(10)->Arg(30)->Arg(60);

}  // namespace
