// The game's one-fight demo scene: two teams of shipped roles fight one round,
// headless (it has no view of its own). It builds the battle scene root
// (BattleMono) with the battle's own systems from the battle catalog (world and
// round states, role states, skills and buffs, the effect and projectile systems
// and their pool registry, the board, the battlefield graph (8 x 8: player cells
// on rows 0-3, enemy cells on rows 4-7) and the path request queue) on the shipped
// tables and prefabs; the root joins them to the game's object pool and loader.
// The one stand-in left is the one-fight battle mode. It also keeps the fight's
// event log (round events, damage dealt, criticals and dodges, and every change
// of a role's health or cell with its logic frame), its hash, and a hash of every
// logic step's state. Used by the first-fight tests, the test fight stage (FightStage), the
// fight benchmark; no test framework here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/MonsterSpawn.h"
#include "core/Camp.h"
#include "core/IState.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace quillfen {
class BattleMono;
class BattleWorld;
class RoleCfg;
class RoleEntity;

class FightMode;
class FightRecorder;

class FightScene {
public:
    static constexpr int BoardWidth = 8;
    static constexpr int BoardHeight = 8;
    // Cells per side: the lower and the upper half of the board.
    static constexpr int CellsPerSide = BoardWidth * BoardHeight / 2;
    static constexpr int StartHp = 100;
    // Frames a little shorter than the step, exact in binary, so some frames have no logic step.
    static constexpr float FrameSeconds = 1.0f / 32.0f;

    // Where the round is, as a person watching it would say.
    enum class Phase { Preparing, Countdown, Fighting, Settling, Over };

    struct Result {
        bool finished = false;  // the round reached round over
        bool playerWon = false;
        int hpLost = 0;
        int logicFrames = 0;  // logic steps from the scene's start to round over
        int fightFrames = 0;  // logic steps of the fight state itself
        int playersLeft = 0;
        int monstersLeft = 0;
        std::uint64_t logHash = 0;
        std::uint64_t stateHash = 0;  // every logic step's random state, health and positions
        std::size_t logEntries = 0;
    };

    // The star-1 role rows of the shipped table with a basic attack, in table order.
    static std::vector<const RoleCfg*> FightableRoles();

    FightScene();
    ~FightScene();
    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    // Builds the scene with the seed of the shared random source: the player
    // team (rows on player cells 0..n-1, or on `playerCells`) and the enemy wave
    // (rows on enemy cells 0..n-1, or on `enemyCells`) are placed by the first round's setup.
    void Build(std::int32_t seed, std::vector<const RoleCfg*> players, std::vector<const RoleCfg*> enemies);
    // One rendered frame of `seconds` (scaled game time): at most one logic step
    // (the roles' animators advance inside it). The tests and the benchmark use FrameSeconds.
    void Frame(float seconds = FrameSeconds);
    // Only the roles' animators by the frame's time, no logic: what a finished fight keeps doing on screen.
    void Animate(float seconds);
    // Frames until round over (or the frame limit); the result. Frame n lasts
    // frameLength(n) seconds (FrameSeconds without one).
    Result Run(int frameLimit = 200000, const std::function<float(int)>& frameLength = {});
    // The cells the teams stand on, one per row in order (set before Build); empty: cells 0..n-1. A cell
    // outside the side's cells drops its row.
    std::vector<int> playerCells;
    std::vector<int> enemyCells;
    // Called after every frame (the test advances its headless engine here).
    std::function<void(float)> afterFrame;
    // Called around every logic step (the benchmark times the step).
    std::function<void()> beforeStep;
    std::function<void()> afterStep;
    // The fight's event log and per-step state hash, for tests and tools that compare fights. Off, a fight
    // records nothing and its result's hashes are 0: the game on screen has no reader for them. Set before Build.
    bool record = true;

    // Whether Build has made a scene (World and Mono need one).
    bool IsBuilt() const { return mono_ != nullptr; }
    BattleWorld& World();
    BattleMono& Mono() { return *mono_; }
    // Empty when the fight is not recorded.
    const std::vector<std::string>& EventLog() const;
    bool IsRoundOver() const;
    Phase CurrentPhase();
    // Whether the player's side won the round; false until the round has been decided.
    bool PlayerWon() const;

private:
    void TearDown();

    engine::Node::Ptr root_;
    engine::Node::Ptr unitParent_;
    // The pool's host when no app root had started the pool: it goes at tear-down, so a root started
    // later in the process makes the pool root under itself.
    engine::Node::Ptr poolHost_;
    BattleMono* mono_ = nullptr;
    std::unique_ptr<FightRecorder> recorder_;
    std::unique_ptr<engine::RandomSource> previousRandom_;
    bool hasPreviousRandom_ = false;
    int lastFrameCount_ = 0;
};

}  // namespace quillfen
