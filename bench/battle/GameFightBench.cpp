// The fight as the player's frame runs it: the game started headless as the
// program starts it (the shipped tables, GameLaunch with its tweens and
// animators' system, the start scene into the lobby), an endless run started
// from the lobby through the game mode flow into the game's battle scene
// (BattleScene under the engine's scene: the camera rig, the board's cells, the
// battle root with every real system, the HUD and its life bars and pop-ups, the
// battle views, the sounds as the program sets them), 60 engine frames a second.
// Each round the bench does in the wait what a player's board would hold: its
// side's roles on player cells 0.., the enemy wave on enemy cells 0.. (through
// the round's own setup), the shop closed; then the round starts as the HUD's
// start button starts it, and every frame of the fight phase is timed.
// Arguments: players, enemies (5 v 5, 10 v 10, 12 v 20).
// Reported:
//  - "fight_speedup_x": the fight phase's game time (its logic steps x 33 ms) over
//    the wall time of all its engine frames: the goal's figure;
//  - "fight_speedup_cpu_x", "frame_cpu_us": the same over the thread's CPU time (what
//    the other processes on a shared core do not move);
//  - "frame_us": the mean engine frame of the fight phase; "frame_p99_us";
//  - "of_logic_alone_x": frame_us over the step of the logic alone
//    (BM_FightLogicAlone, FightBench.cpp) for the same rosters, measured earlier in
//    the same run (0 when it was not), "of_logic_alone_cpu_x" the same in CPU time; run both with
//    `--benchmark_repetitions=N --benchmark_enable_random_interleaving=true` so
//    that they alternate;
//  - "fight_frames", "fight_steps": a round's fight phase, in frames and logic steps.
// One iteration is one round's fight phase; the set-up between rounds is not timed. The date the run's seed
// is taken from is held (a millisecond on at each reading) and a repetition is 15 rounds, so every process and
// every binary plays the same fights.
#if __has_include("support/HeadlessEngine.h")
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FightBenchShared.h"
#include "bench/support/GameRun.h"
#include "app/AppScenes.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "app/GameModeFlow.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/MonsterSpawn.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/RoleCfg.h"
#include "core/DateTime.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/HeadlessEngine.h"
#include "support/PointerDriver.h"
#include "support/ScopedWallClock.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/NewerRewardUI.h"

namespace {

using namespace quillfen;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;

// The game from its start scene into an endless run's battle scene; what the start left process-wide goes
// with it (the launch after the engine, as in the program).
class GameInBattle {
public:
    bool Start(std::string& error) {
        // The run's seed is taken from the date: one date, moving a millisecond at each reading, makes every
        // process play the same fights, so that two binaries are timed on the same rounds.
        wallClock_ = std::make_unique<test::ScopedWallClock>(
            [this] { return DateTime::FromTicks(kStartTicks + wallReads_++ * kTicksPerMillisecond); });
        launch_ = std::make_unique<GameLaunch>();
        engine_ = std::make_unique<test::HeadlessEngine>(kFrameSeconds);
        engine_->SetScreenSize(1920, 1080);
        run_ = std::make_unique<bench::GameRun>(engine_->Scenes(), [this] { engine_->AdvanceFrames(1, kFrameSeconds); });
        std::string message;
        if (!launch_->Begin(engine_->Scenes(), bench::BundleFolder() + "/", AppScenes::Options{}, message)) {
            error = "the shipped tables did not load: " + message;
            return false;
        }
        if (!engine_->Scenes().LoadScene("Start")) {
            error = "the start scene did not load";
            return false;
        }
        return run_->ToBattle(error, {600});
    }
    ~GameInBattle() {
        run_.reset();
        engine_.reset();
        launch_.reset();
        GameModeFlow::Instance().Reset();
        ConfigTables::Clear();
        wallClock_.reset();
    }
    bench::GameRun& Run() { return *run_; }

private:
    static constexpr std::int64_t kTicksPerMillisecond = 10000;
    static inline const std::int64_t kStartTicks = DateTime::FromCalendar(2026, 6, 1, 12).Ticks();
    std::int64_t wallReads_ = 0;
    std::unique_ptr<test::ScopedWallClock> wallClock_;
    std::unique_ptr<GameLaunch> launch_;
    std::unique_ptr<test::HeadlessEngine> engine_;
    std::unique_ptr<bench::GameRun> run_;
};

// One timed frame, kept out of line so that a profiler can count the timed frames alone
// (`valgrind --tool=callgrind --toggle-collect='*TimedFrame*'`).
[[gnu::noinline]] void TimedFrame(bench::GameRun& run) {
    run.Frame();
}

void BM_GameFight(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const auto playerCount = static_cast<std::size_t>(state.range(0));
    const auto enemyCount = static_cast<std::size_t>(state.range(1));
    std::string error;
    {
        GameInBattle game;
        if (!game.Start(error)) {
            engine::Log::SetStderrEnabled(true);
            state.SkipWithError(error.c_str());
            return;
        }
        std::vector<const RoleCfg*> players;
        std::vector<const RoleCfg*> enemies;
        if (!bench::RostersOrSkip(state, players, enemies)) return;
        std::vector<double> frames;
        double fightWall = 0.0;
        double fightCpu = 0.0;
        long fightSteps = 0;
        long rounds = 0;
        bench::GameRun& run = game.Run();
        for (auto _ : state) {
            state.PauseTiming();
            if (!run.AwaitWait(error)) break;
            run.SetUpRound(players, enemies);
            if (!run.AwaitWait(error)) break;
            // The shop closed, the start button, the countdown: untimed.
            if (!run.StartFight()) {
                error = "the fight did not start";
                break;
            }
            state.ResumeTiming();
            BattleMono* mono = BattleMono::Instance();
            const int stepsBefore = mono->logicFrameCount();
            for (int i = 0; i < 200000 && run.InFight(); ++i) {
                const double cpuStart = bench::ThreadCpuSeconds();
                const Clock::time_point start = Clock::now();
                TimedFrame(run);
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                fightCpu += bench::ThreadCpuSeconds() - cpuStart;
                frames.push_back(seconds);
                fightWall += seconds;
            }
            fightSteps += mono->logicFrameCount() - stepsBefore;
            ++rounds;
        }
        if (!error.empty()) {
            engine::Log::SetStderrEnabled(true);
            state.SkipWithError(error.c_str());
            return;
        }
        const double gameSeconds = static_cast<double>(fightSteps) * bench::kStepSeconds;
        const double frameMean = frames.empty() ? 0.0 : fightWall / static_cast<double>(frames.size());
        state.counters["fight_speedup_x"] = fightWall > 0.0 ? gameSeconds / fightWall : 0.0;
        state.counters["frame_us"] = frameMean * 1e6;
        state.counters["frame_p99_us"] = bench::Percentile(frames, 0.99) * 1e6;
        state.counters["fight_frames"] = rounds ? static_cast<double>(frames.size()) / static_cast<double>(rounds) : 0;
        state.counters["fight_steps"] = rounds ? static_cast<double>(fightSteps) / static_cast<double>(rounds) : 0;
        const double frameCpu = frames.empty() ? 0.0 : fightCpu / static_cast<double>(frames.size());
        state.counters["fight_speedup_cpu_x"] = fightCpu > 0.0 ? gameSeconds / fightCpu : 0.0;
        state.counters["frame_cpu_us"] = frameCpu * 1e6;
        const bench::StepSeconds alone = bench::LogicAloneStep(playerCount, enemyCount);
        state.counters["of_logic_alone_x"] = alone.wall > 0.0 ? frameMean / alone.wall : 0.0;
        state.counters["of_logic_alone_cpu_x"] = alone.cpu > 0.0 ? frameCpu / alone.cpu : 0.0;
    }
    engine::Log::SetStderrEnabled(true);
}
// A set number of rounds a repetition: with the date held, two binaries play the same rounds.
BENCHMARK(BM_GameFight)->Args({5, 5})->Args({10, 10})->Args({12, 20})->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
