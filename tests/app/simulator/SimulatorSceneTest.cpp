// The developer's simulator scene, headless over the shipped bundles: its root
// starts the battle's managers in order, switches its battle on in the
// simulator mode with the template's rosters, starts every fight by itself and
// counts those starts; the same seed plays the same fights; a role the player
// puts by hand on a late cell during the shop is recorded without a fault.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/Simulator.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundWaitState.h"
#include "core/EventCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "run/modes/SimulatorModeSystem.h"
#include "support/AppStart.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedRandom.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {
namespace {

// What one fight of the simulator came to.
struct FightRecord {
    std::vector<std::string> players;  // the roster the fight began with ("0" entries drawn)
    bool won = false;
    int playersLeft = 0;
    int monstersLeft = 0;
    std::int32_t randomState = 0;
    bool operator==(const FightRecord&) const = default;
};

int Living(const IBattleWorld::RoleList& roles) {
    int n = 0;
    for (const auto& role : roles) n += role && !role->IsDead() ? 1 : 0;
    return n;
}

class SimulatorSceneTest : public ::testing::Test {
protected:
    // The scene as `quillfen --scene Simulator` opens it, with the given seed (none: the template's).
    void Open(std::optional<std::int32_t> seed = std::nullopt) {
        engine_ = std::make_unique<HeadlessEngine>();
        AppScenes::Options options;
        options.simulator.seed = seed;
        options.simulator.onManagerStarted = [this](std::string_view name) { managers_.emplace_back(name); };
        app_ = std::make_unique<AppStart>();
        ASSERT_NO_FATAL_FAILURE(app_->Register(engine_->Scenes(), std::move(options)));
        ASSERT_TRUE(engine_->Scenes().LoadScene("Simulator"));
        engine_->AdvanceFrames(2);
    }
    void Close() {
        engine_.reset();
        app_.reset();
    }
    void TearDown() override { Close(); }

    static BattleWorld* World() { return BattleRuntime::GetSystem<BattleWorld>(); }
    static SimulatorModeSystem* Mode() {
        return dynamic_cast<SimulatorModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
    }

    // Plays until `fights` fights are over (or a generous frame limit), one record per fight.
    std::vector<FightRecord> Play(int fights) {
        std::vector<FightRecord> records;
        FightRecord current;
        struct Hooks {
            std::vector<FightRecord>* records;
            FightRecord* current;
            void FightStarted() {
                current->players.clear();
                for (const std::string& id : Mode()->GetBattleData()->PlayerRoles) {
                    if (!id.empty()) current->players.push_back(id);
                }
            }
            void FightEnded() {
                current->playersLeft = Living(World()->GetPlayerRoles());
                current->monstersLeft = Living(World()->GetMonsterRoles());
            }
            void RoundOver() {
                current->won = Mode()->GetBattleData()->LastWin;
                current->randomState = engine::SharedRandom::Get().StateHash();
                records->push_back(*current);
            }
        } hooks{&records, &current};
        EventCenter& events = EventCenter::Instance();
        events.AddListener(RoundEventKeys::FightStarted, &hooks, &Hooks::FightStarted);
        events.AddListener(RoundEventKeys::FightEnded, &hooks, &Hooks::FightEnded);
        events.AddListener(RoundEventKeys::RoundOverStarted, &hooks, &Hooks::RoundOver);
        for (int frame = 0; frame < 60 * 60 * 3 && static_cast<int>(records.size()) < fights; ++frame) {
            engine_->AdvanceFrames(1);
        }
        events.RemoveListener(RoundEventKeys::FightStarted, &hooks, &Hooks::FightStarted);
        events.RemoveListener(RoundEventKeys::FightEnded, &hooks, &Hooks::FightEnded);
        events.RemoveListener(RoundEventKeys::RoundOverStarted, &hooks, &Hooks::RoundOver);
        return records;
    }

    // The errors logged, but for the battle's screens still to be built (their placeholders say so).
    std::string Faults() const {
        std::string text;
        for (const auto& record : logs_.Records()) {
            if (record.level != engine::LogLevel::Error) continue;
            if (record.message.find("carries no screen component") != std::string::npos) continue;
            text += record.channel + ": " + record.message + "\n";
        }
        return text;
    }

    ScopedBattleCatalog catalog_;
    ScopedRandom random_{std::make_unique<engine::XorShift128>(0)};
    LogCapture logs_;
    std::unique_ptr<AppStart> app_;  // goes after the engine
    std::unique_ptr<HeadlessEngine> engine_;
    std::vector<std::string> managers_;
};

// Listeners under the round's keys: the battle's screens that listen must leave with the scene.
std::size_t RoundListeners() {
    std::size_t n = 0;
    for (const EventKey<>& key :
         {RoundEventKeys::RoundSetupStarted, RoundEventKeys::RoundWaitStarted, RoundEventKeys::FightStarted,
          RoundEventKeys::FightEntered, RoundEventKeys::FightEnded, RoundEventKeys::RoundSettleStarted,
          RoundEventKeys::RoundOverStarted, RoundEventKeys::FightClockTick}) {
        n += EventCenter::Instance().ListenerCount(key);
    }
    return n;
}

TEST_F(SimulatorSceneTest, TheRootStartsTheBattlesManagersAndPlaysItsRostersInTheSimulatorMode) {
    const std::size_t listeners = RoundListeners();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(managers_,
              (std::vector<std::string>{"ColorAssistSetting", "AssetBundleManager", "UIManager", "ObjectPool",
                                        "AudioManager", "Localization", "SaveFileManager", "SceneLoader"}));
    Simulator* root = Simulator::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Simulator::IsSimulatorRun());
    EXPECT_EQ(root->playerRoles, (std::vector<std::string>{"SwordMan_1", "Archer_1", "0"}));
    EXPECT_EQ(root->enemyRoles, (std::vector<std::string>{"OrcWarrior_1", "GoblinWarrior_1", "0"}));
    ASSERT_NE(Mode(), nullptr) << Faults();
    // The battle's screens open on the UI manager the root started.
    for (const char* screen : {"BattleInfoUI", "PlayerStatusUI"})
        EXPECT_TRUE(UIManager::Current().IsOpen(screen)) << screen;
    const std::vector<FightRecord> fights = Play(2);
    ASSERT_EQ(fights.size(), 2u) << Faults();
    for (const FightRecord& fight : fights) {
        ASSERT_EQ(fight.players.size(), 3u);
        EXPECT_EQ(fight.players[0], "SwordMan_1");
        EXPECT_EQ(fight.players[1], "Archer_1");
        EXPECT_TRUE(fight.won ? fight.monstersLeft == 0 : fight.monstersLeft > 0);
    }
    // Both fights began on the root's timer, and each round kept the run's standard roster length.
    EXPECT_GE(root->autoWave, 2);
    EXPECT_EQ(root->autoWave, Mode()->GetAutoWave());
    EXPECT_EQ(Mode()->GetBattleData()->PlayerRoles.size(), BattleData::PlayerRoleSlots);
    EXPECT_EQ(Faults(), "");

    Close();
    // The root is gone: the flag is down, nothing reads the destroyed root, and the battle's screens closed.
    EXPECT_FALSE(Simulator::IsSimulatorRun());
    EXPECT_EQ(Simulator::Instance(), nullptr);
    EXPECT_EQ(RoundListeners(), listeners);
}

TEST_F(SimulatorSceneTest, TheSameSeedPlaysTheSameFights) {
    ASSERT_NO_FATAL_FAILURE(Open(4242));
    const std::vector<FightRecord> first = Play(3);
    Close();
    ASSERT_NO_FATAL_FAILURE(Open(4242));
    const std::vector<FightRecord> second = Play(3);
    ASSERT_EQ(first.size(), 3u) << Faults();
    EXPECT_TRUE(first == second);
    // The seed is what decides: another one draws otherwise from the first fight on.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open(7));
    const std::vector<FightRecord> other = Play(1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0].randomState, first[0].randomState);
}

TEST_F(SimulatorSceneTest, ARolePutByHandOnALateCellDuringTheShopIsRecorded) {
    ASSERT_NO_FATAL_FAILURE(Open());
    BattleWorld* world = World();
    ASSERT_NE(world, nullptr);
    for (int frame = 0; frame < 600 && !world->GetStateMachine().IsInState<RoundWaitState>(); ++frame) {
        engine_->AdvanceFrames(1);
    }
    ASSERT_TRUE(world->GetStateMachine().IsInState<RoundWaitState>());
    BoardSystem* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    const std::size_t late = board->PlayerGridCells().size() - 1;
    ASSERT_GT(late, 3u);
    ASSERT_TRUE(board->AddRoleAtOrigin("Wolf_1", -1));
    GridCell* bench = board->KeepGridCells()[0];
    ASSERT_NE(bench->GetRole(), nullptr);
    board->PlayerGridCells()[late]->MoveFrom(*bench);
    engine_->AdvanceFrames(2);
    const auto& recorded = Mode()->GetBattleData()->PlayerRoles;
    ASSERT_GT(recorded.size(), late);
    EXPECT_EQ(recorded[late], "Wolf_1");
    // The next round rebuilds the roster from the root, at its standard length, and goes on.
    EXPECT_EQ(Play(1).size(), 1u);
    EXPECT_EQ(Mode()->GetBattleData()->PlayerRoles.size(), BattleData::PlayerRoleSlots);
    EXPECT_EQ(Faults(), "");
}

}  // namespace
}  // namespace quillfen::test
