// The game played by a bench as a player plays it, on whatever engine runs the frames (the headless
// fixture on its own clock, or the window on the real one): from the start scene into the lobby, an
// endless run through the game mode flow into the game's battle scene, and each round's wait with the
// board holding a given roster. The engine, the launch and the clock are the caller's; this only asks for
// frames and does what the player's taps would do.
#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/PointerDriver.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/NewerRewardUI.h"

namespace quillfen::bench {

// How long a step of the game may take before a bench gives up on it: frames, and on the real clock wall
// seconds too (0: frames only). The start's waits (the logo's seconds) are wall time there, so a window that
// draws frames as fast as it can gives them a wall limit and no frame limit of its own: how many frames a
// second of the logo takes is no figure of the game's.
struct StepLimit {
    int frames = 6000;
    double wallSeconds = 0.0;
};

class GameRun {
public:
    GameRun(engine::SceneManager& scenes, std::function<void()> frame) : scenes_(scenes), frame_(std::move(frame)) {}

    std::string ActiveScene() const {
        engine::Scene* scene = scenes_.ActiveScene();
        return scene ? scene->Name() : "";
    }
    BattleWorld* World() const { return BattleMono::Instance() ? BattleRuntime::GetSystem<BattleWorld>() : nullptr; }
    void Frame() { frame_(); }

    // From the start scene (loaded by the caller) into an endless run's battle scene; false with why.
    bool ToBattle(std::string& error, StepLimit limit = {}) {
        Patience patience(limit);
        while (ActiveScene() != "Lobby" && patience.Frame()) Frame();
        if (ActiveScene() != "Lobby") {
            error = "the game did not reach the lobby (" + patience.Spent() + ")";
            return false;
        }
        GameModeFlow::Instance().StartEndless();
        patience = Patience(limit);
        while (!(ActiveScene() == "Battle" && BattleMono::Instance()) && patience.Frame()) Frame();
        if (!World()) {
            error = "the endless run did not reach the battle scene (" + patience.Spent() + ")";
            return false;
        }
        return true;
    }

    // Frames until the round waits for the player: a round that just ended settles and pays, the player
    // claims the newcomer's help when it comes and collects the fight's rewards, the next round sets up.
    // False, with what stood in the way, when the run ended or the wait did not come. With `helpGone` the
    // wait counts only once the newcomer's help is closed too (a screen at rest, as the player sees it).
    bool AwaitWait(std::string& error, bool helpGone = false, StepLimit limit = {}) {
        test::PointerDriver pointer;
        UIManager& ui = UIManager::Current();
        Patience patience(limit);
        for (int i = 0; patience.Frame(); ++i) {
            BattleWorld* world = World();
            if (world && world->GetStateMachine().IsInState<RoundWaitState>() && !(helpGone && HelpOpen())) return true;
            for (const char* over : {"EndlessResultUI", "BattleResultUI"}) {
                if (ui.IsOpen(over)) {
                    error = std::string("the run ended (") + over + ")";
                    return false;
                }
            }
            // A screen is tapped once it has stood a little (its opening tween).
            if (i % 30 == 29) {
                engine::Canvas::UpdateCanvases();
                if (auto* help = dynamic_cast<NewerRewardUI*>(ui.Get(NewerRewardUI::ClassName));
                    help && HelpOpen() && help->button.Get()) {
                    pointer.ClickOn(help->button->GetNode());
                } else if (auto* rewards = dynamic_cast<FightRewardsUI*>(ui.Get(FightRewardsUI::ClassName));
                           rewards && ui.IsOpen(FightRewardsUI::ClassName)) {
                    if (engine::Node* mask = rewards->GetNode().Find(FightRewardsUI::MaskPath)) pointer.ClickOn(*mask);
                }
            }
            Frame();
        }
        error = "the round did not come back to its wait (" + patience.Spent() + ")";
        return false;
    }

    // The rosters onto the board as a player's round would have them: the side's roles on its first cells,
    // the wave spawned by the round's own setup, which also places the player's roles again and orders them.
    void SetUpRound(const std::vector<const RoleCfg*>& players, const std::vector<const RoleCfg*>& enemies) {
        BattleWorld* world = World();
        IBoardSystem* board = world->GetBoard();
        BattleModeSystem* mode = world->GetMode();
        // A bench must not lose the run: the hit points stand high, the room is the roster's.
        mode->GetRunStats().SetHp(1000000);
        mode->GetRunStats().SetPopulation(static_cast<std::int32_t>(players.size()));
        const std::vector<IBoardCell*>& cells = board->GetPlayerCells();
        for (IBoardCell* cell : cells) {
            if (cell && cell->GetRole()) cell->RemoveRole();
        }
        for (std::size_t i = 0; i < players.size() && i < cells.size(); ++i) {
            const std::shared_ptr<RoleEntity> role = RoleEntity::Create(*players[i], 1);
            role->SetGridCell(cells[i]);
            cells[i]->PlaceRole(role, false);
        }
        MonsterWave wave;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            MonsterSpawn spawn;
            spawn.roleId = enemies[i]->className;
            spawn.star = enemies[i]->level;
            spawn.cellIndex = static_cast<int>(i);
            spawn.statScale = 1.0f;
            spawn.level = 1;
            wave.push_back(spawn);
        }
        world->EnqueueWave(std::move(wave));
        world->StartRoundSetup();
    }

    // The shop closed and the round started as the HUD's start button starts it, then the countdown's frames;
    // false when the fight phase did not come.
    bool StartFight(int frameLimit = 3000) {
        UIManager::Current().Close("ShopUI");
        Frame();
        BattleWorld* world = World();
        world->StartBattle();
        for (int i = 0; i < frameLimit && !InFight(); ++i) Frame();
        return InFight();
    }
    bool InFight() const {
        BattleWorld* world = World();
        return world && world->GetStateMachine().IsInState<RoundFightState>();
    }

private:
    // Counts a step's frames and wall time against its limit.
    class Patience {
    public:
        explicit Patience(StepLimit limit) : limit_(limit), start_(std::chrono::steady_clock::now()) {}
        // Whether one more frame may be run.
        bool Frame() {
            if (frames_ >= limit_.frames) return false;
            if (limit_.wallSeconds > 0.0 && Seconds() >= limit_.wallSeconds) return false;
            ++frames_;
            return true;
        }
        std::string Spent() const {
            char text[64];
            std::snprintf(text, sizeof text, "%d frames, %.1f s", frames_, Seconds());
            return text;
        }

    private:
        double Seconds() const {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        }
        StepLimit limit_;
        std::chrono::steady_clock::time_point start_;
        int frames_ = 0;
    };

    bool HelpOpen() const { return UIManager::Current().IsOpen(NewerRewardUI::ClassName); }

    engine::SceneManager& scenes_;
    std::function<void()> frame_;
};

}  // namespace quillfen::bench
