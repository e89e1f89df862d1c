#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/role/RoleStates.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/IBattlefieldGraphBuilder.h"
#include "battle/world/IBoardSystem.h"
#include "battle/board/BoardSystem.h"
#include "engine/core/MissingHook.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "engine/core/MissingHook.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleScreens.h"
#include "support/ScopedBattleCatalog.h"
#include "support/RecordingBattleSounds.h"
#include "support/ScopedRoleStates.h"
#include "support/ScopedValue.h"

namespace quillfen {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A system with every hook, recording each call as "<name>.<hook>".
class TickingStandIn : public GameSystem,
                       public IInitSystem,
                       public IDestroySystem,
                       public ILogicTickSystem,
                       public IFrameUpdateSystem {
public:
    static constexpr std::string_view ClassName = "TickingStandIn";
    explicit TickingStandIn(std::string name, bool frame) : name_(std::move(name)), frame_(frame) {}
    void Init() override { Calls().push_back(name_ + ".Init"); }
    void Destroy() override { Calls().push_back(name_ + ".Destroy"); }
    // Writes the step length and the root's frame counter, as in "LogicTick33@1": 33 ms during
    // step 1. The counter is read through the instance, so a live root is needed.
    void LogicTick(int ms) override {
        Calls().push_back(name_ + ".LogicTick" + std::to_string(ms) + "@" +
                          std::to_string(BattleMono::Instance()->logicFrameCount()));
    }
    void LateLogicTick() override { Calls().push_back(name_ + ".Late"); }
    void FrameUpdate(float) override {
        // With the flag off the call leaves no line, but the system still has the interface and
        // still counts in the root's frame list.
        if (frame_) Calls().push_back(name_ + ".Frame");
    }

private:
    std::string name_;
    bool frame_;
};

// Has a Destroy hook but no Init and no ticks, so its name must turn up at teardown and nowhere
// else.
class PlainStandIn : public GameSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "PlainStandIn";
    explicit PlainStandIn(std::string name) : name_(std::move(name)) {}
    void Destroy() override { Calls().push_back(name_ + ".Destroy"); }

private:
    std::string name_;
};

// Serves two catalog names, BoardSystem and BattlefieldGraph, since it implements both interfaces.
// Its lines begin with "Board." or "Graph." to tell the two roles apart.
class BoardStandIn : public GameSystem, public IBoardSystem, public IBattlefieldGraphBuilder {
public:
    static constexpr std::string_view ClassName = "BoardStandIn";
    void CreateCells() override { Calls().push_back("Board.CreateCells"); }
    // The line is kind, node name, index: "Board.Register2:E1:1" is the second enemy cell.
    void RegisterCell(CellKind kind, engine::Node& node, int index) override {
        Calls().push_back("Board.Register" + std::to_string(static_cast<int>(kind)) + ":" + node.Name() + ":" +
                          std::to_string(index));
    }
    void Build() override { Calls().push_back("Graph.Build"); }
    const std::vector<IBoardCell*>& GetPlayerCells() const override { return cells_; }
    const std::vector<IBoardCell*>& GetEnemyCells() const override { return cells_; }
    const std::vector<IBoardCell*>& GetKeepCells() const override { return cells_; }

private:
    // Stays empty: RegisterCell only records the call, so the three getters return the same empty
    // list.
    std::vector<IBoardCell*> cells_;
};

// The three mode names share this class, and the name it was given shows which of them the root
// picked.
class ModeStandIn : public BattleModeSystem {
public:
    explicit ModeStandIn(std::string name) : name_(std::move(name)) {}
    void StartMode() override { Calls().push_back(name_ + ".StartMode"); }
    void EndMode() override { Calls().push_back(name_ + ".EndMode"); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Has no behaviour, since the tests ask only whether it was registered.
class ExploreMapSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "ExploreMapSystem";
};

class BattleMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        // The catalog starts empty so that the tests decide what is in it. The guard member was
        // built before SetUp ran and puts the former entries back afterwards.
        BattleSystemCatalog::Clear();
        auto ticking = [](std::string name, bool frame) {
            // The factory runs later, when a root wakes, so it captures name and frame by value;
            // references to these parameters would dangle by then.
            BattleSystemCatalog::Add(name, [name, frame](ISystemContainer& c, std::string_view key) {
                c.Register<TickingStandIn>(std::make_shared<TickingStandIn>(name, frame), key);
            });
        };
        // Only BattleWorld and ProjectileSystem record their frame updates, which is why the
        // expected lists hold two Frame lines.
        ticking("BattleWorld", true);
        ticking("EffectSystem", false);
        ticking("ProjectileSystem", true);
        ticking("PathRequestQueue", false);
        BattleSystemCatalog::Add("BattlePoolRegistry", [](ISystemContainer& c, std::string_view key) {
            c.Register<PlainStandIn>(std::make_shared<PlainStandIn>("Pool"), key);
        });
        BattleSystemCatalog::AddType<BoardStandIn>("BoardSystem");
        BattleSystemCatalog::AddType<BoardStandIn>("BattlefieldGraph");
        for (std::string mode : {"SimulatorModeSystem", "EndlessModeSystem", "ExploreModeSystem"}) {
            BattleSystemCatalog::Add(mode, [mode](ISystemContainer& c, std::string_view key) {
                // Registered under the base type, because the tests and the runtime ask for a
                // BattleModeSystem without knowing which mode it is.
                c.Register<BattleModeSystem>(std::make_shared<ModeStandIn>(mode), key);
            });
        }
        BattleSystemCatalog::AddType<ExploreMapSystem>("ExploreMapSystem");
        SetMode(GameMode::Endless);
    }
    void TearDown() override {
        // Runs only while the test still holds a root. A test that has called OnDestroy itself
        // must reset root_, or the teardown would run a second time here.
        if (root_) root_->GetComponent<BattleMono>()->OnDestroy();
    }
    // The mode of the run start the next Wake hands the root.
    void SetMode(std::optional<GameMode> mode) { mode_ = mode; }
    // Empty means a run start without a mode. SetUp chooses Endless, and a test that wants another
    // mode must set it before Wake.
    std::optional<GameMode> mode_;

    // A scene root with `players` player cell nodes and `enemies` enemy cell nodes.
    BattleMono& Wake(int players = 2, int enemies = 3) {
        // Replaces the root held so far without calling its OnDestroy, so a test that wakes twice
        // has to tear the first one down itself.
        root_ = engine::Node::Create("Battle");
        BattleMono::Settings settings;
        // Two groups: index 0 holds the player cells and index 1 the enemy cells.
        settings.groupNodes.resize(2);
        for (int i = 0; i < players + enemies; ++i) {
            const bool player = i < players;
            std::string name(player ? "P" : "E");
            // The enemy numbers start again at 0: with 2 players and 3 enemies, i = 2 becomes E0
            // and i = 4 becomes E2.
            name.append(std::to_string(player ? i : i - players));
            engine::Node* cell = root_->CreateChild(std::move(name));
            settings.groupNodes[player ? 0 : 1].Nodes.push_back(engine::NodeHandle(cell->shared_from_this()));
        }
        GiveScreenPorts(settings, Screens());
        RunStart start;
        start.mode = mode_;
        settings.runStart = std::move(start);
        settings.sounds = Sounds();
        // The component wakes inside AddComponent, so the settings must be complete before this
        // line. The caller gets a root that is awake but not started.
        return *root_->AddComponent<BattleMono>(std::move(settings));
    }
    // The battle's screens, counted with the systems' calls ("Open <screen>", "Close <screen>").
    static std::shared_ptr<RecordingBattleScreens> Screens() {
        auto screens = std::make_shared<RecordingBattleScreens>();
        screens->journal = [](const std::string& line) {
            std::string call = line;
            // The journal's lines begin with a small letter and the expected lists with a capital.
            // The cast is needed because toupper is undefined for negative char values.
            call[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(call[0])));
            Calls().push_back(std::move(call));
        };
        return screens;
    }
    // The battle's sounds: its music counted with the calls ("Music <clip>").
    static std::shared_ptr<test::RecordingBattleSounds> Sounds() {
        auto sounds = std::make_shared<test::RecordingBattleSounds>();
        sounds->onMusic = [](std::string_view clip, bool restart) {
            Calls().push_back("Music " + std::string(clip) + (restart ? " restart" : ""));
        };
        return sounds;
    }
    // Hands out the list and leaves an empty one behind, so the next comparison sees only later
    // calls.
    std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }
    // Copies the matching lines and, unlike TakeCalls, leaves the list as it is.
    static std::vector<std::string> Filter(std::string_view prefix) {
        std::vector<std::string> out;
        for (const std::string& call : Calls()) {
            if (call.starts_with(prefix)) out.push_back(call);
        }
        return out;
    }

    // Waking a root sets the cell counts process-wide, and the test fills the catalog: other tests expect
    // them as they were.
    test::ScopedBattleCatalog catalog_;
    test::ScopedRoleStates roleStates_;
    // After the guards: the root goes first.
    engine::Node::Ptr root_;
};

TEST_F(BattleMonoTest, WakeBuildsTheContainerAndRegistersTheSceneCells) {
    BattleMono& mono = Wake(2, 3);
    EXPECT_EQ(BattleMono::Instance(), &mono);
    ASSERT_NE(mono.Context().Get<BoardCellCounts>(), nullptr);
    EXPECT_EQ(mono.Context().Get<BoardCellCounts>()->playerCells, 2);
    EXPECT_EQ(mono.Context().Get<BoardCellCounts>()->enemyCells, 3);
    // Two screens open before the cells are made. The scene's cells follow, all players and then
    // all enemies, with the index counted from 0 in each group.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Open BattleInfoUI", "Open BattleEffectUI", "Board.CreateCells",
                                        "Board.Register1:P0:0", "Board.Register1:P1:1", "Board.Register2:E0:0",
                                        "Board.Register2:E1:1", "Board.Register2:E2:2"}));
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(static_cast<ModeStandIn*>(mode)->Name(), "EndlessModeSystem");
    EXPECT_EQ(BattleRuntime::GetOptionalSystem<ExploreMapSystem>(), nullptr);
    // Registration order follows the fixed table, whatever the catalog's order.
    const auto& all = mono.Context().GetAll();
    // The eight systems, the run start, then the battle's screens (its own port, the run's and the explore's),
    // its sounds and its cell counts.
    ASSERT_EQ(all.size(), 14u);
    // The systems take places 0 to 7, so the run start is at 8, the three screen ports at 9 to 11,
    // the sounds at 12 and the cell counts at 13.
    EXPECT_NE(dynamic_cast<RunStartSystem*>(all[8].get()), nullptr);
    EXPECT_NE(dynamic_cast<BoardStandIn*>(all[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<BoardStandIn*>(all[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<IBattleScreens*>(all[9].get()), nullptr);
    EXPECT_NE(mono.Context().Get<IRunScreens>(), nullptr);
    EXPECT_NE(mono.Context().Get<IExploreScreens>(), nullptr);
    EXPECT_NE(dynamic_cast<IBattleSounds*>(all[12].get()), nullptr);
    EXPECT_NE(dynamic_cast<BoardCellCounts*>(all[13].get()), nullptr);
}

TEST_F(BattleMonoTest, ModeDecidesTheModeSystems) {
    SetMode(GameMode::Explore);
    Wake();
    EXPECT_EQ(static_cast<ModeStandIn*>(BattleRuntime::GetSystem<BattleModeSystem>())->Name(), "ExploreModeSystem");
    EXPECT_NE(BattleRuntime::GetSystem<ExploreMapSystem>(), nullptr);
    root_->GetComponent<BattleMono>()->OnDestroy();
    root_.reset();

    // 7 has no mode system assigned to it. The root must still wake, just without one.
    SetMode(static_cast<GameMode>(7));
    Wake();
    EXPECT_EQ(BattleRuntime::GetOptionalSystem<BattleModeSystem>(), nullptr);
}

TEST_F(BattleMonoTest, StartInitialisesSortsTheHookListsAndStartsTheMode) {
    BattleMono& mono = Wake();
    TakeCalls();
    mono.Start();
    // The graph is built before the first Init and the mode starts after the last one, so a mode
    // may rely on initialised systems. The other five screens open only once the mode has started.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"Music Kings Trailer", "Graph.Build", "BattleWorld.Init", "EffectSystem.Init",
                                        "ProjectileSystem.Init", "PathRequestQueue.Init", "EndlessModeSystem.StartMode",
                                        "Open DamageStatisticUI", "Open PlayerFateUI", "Open EnemyFateUI",
                                        "Open PlayerStatusUI", "Open KeepGridsUI"}));
    EXPECT_EQ(mono.LogicTickSystems().size(), 4u);
    // Four, although two of them record nothing: the list goes by the interface. The pool, the
    // board and the mode are in neither list.
    EXPECT_EQ(mono.FrameUpdateSystems().size(), 4u);
}

TEST_F(BattleMonoTest, EveryLogicTickRunsBeforeAnyLateTickAndTheFrameUpdateComesLast) {
    BattleMono& mono = Wake();
    mono.Start();
    TakeCalls();
    // The first frame already runs a step, although 1/60 s is shorter than 33 ms. The "@1" shows
    // that the counter goes up before the systems tick.
    mono.Step(1.0f / 60.0f);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"BattleWorld.LogicTick33@1", "EffectSystem.LogicTick33@1",
                                        "ProjectileSystem.LogicTick33@1", "PathRequestQueue.LogicTick33@1",
                                        "BattleWorld.Late", "EffectSystem.Late", "ProjectileSystem.Late",
                                        "PathRequestQueue.Late", "BattleWorld.Frame", "ProjectileSystem.Frame"}));
}

TEST_F(BattleMonoTest, AtMostOneStepPerFrameAndTheBacklogIsWorkedOffLater) {
    BattleMono& mono = Wake();
    mono.Start();
    // 60 frames per second: a step on about every other frame.
    for (int i = 0; i < 60; ++i) {
        mono.Step(1.0f / 60.0f);
        EXPECT_GE(mono.renderUpdateInterpolation(), 0.0f);
        EXPECT_LT(mono.renderUpdateInterpolation(), 1.0f);
    }
    // Steps fall due at 0, 33, 66 ms and so on. One second holds 1000 / 33 = 30 full intervals,
    // and with the step at 0 that makes 31.
    EXPECT_EQ(mono.logicFrameCount(), 31);

    // One long frame runs one step and leaves the view more than two steps behind.
    const int before = mono.logicFrameCount();
    mono.Step(0.1f);
    EXPECT_EQ(mono.logicFrameCount(), before + 1);
    // The clock is now at 1100 ms and step 32 was due at 31 x 33 = 1023 ms. The view is 77 ms past
    // it, and 77 / 33 is about 2.3.
    EXPECT_GT(mono.renderUpdateInterpolation(), 2.0f);
    EXPECT_LT(mono.renderUpdateInterpolation(), 3.0f);
    // Short frames then step every frame until the clock is caught up.
    int caughtUpAfter = 0;
    for (int i = 1; i <= 10; ++i) {
        const int count = mono.logicFrameCount();
        mono.Step(0.005f);
        if (mono.logicFrameCount() == count) {
            caughtUpAfter = i;
            break;
        }
    }
    // The frames reach 1105, 1110 and 1115 ms. Steps due at 1056 and 1089 ms run in the first two;
    // the next is due at 1122 ms, so the third frame runs none.
    EXPECT_EQ(caughtUpAfter, 3);
    EXPECT_LT(mono.renderUpdateInterpolation(), 1.0f);
}

TEST_F(BattleMonoTest, DestroyTearsDownInOrderAndClearsTheInstance) {
    BattleMono& mono = Wake();
    mono.Start();
    TakeCalls();
    mono.OnDestroy();
    const std::vector<std::string> calls = TakeCalls();
    const std::vector<std::string> head(calls.begin(), calls.begin() + 7);
    // Systems with a Destroy hook go first, in the order of registration, then the mode ends, and
    // only then do the screens begin to close.
    EXPECT_EQ(head, (std::vector<std::string>{"BattleWorld.Destroy", "EffectSystem.Destroy", "ProjectileSystem.Destroy",
                                              "Pool.Destroy", "PathRequestQueue.Destroy", "EndlessModeSystem.EndMode",
                                              "Close BattleInfoUI"}));
    // No earlier list shows this screen being opened, so closing does not depend on a screen
    // having been opened by Wake or Start.
    EXPECT_EQ(calls.back(), "Close BattleDebugUI");
    EXPECT_EQ(calls.size(), 17u);
    EXPECT_EQ(BattleMono::Instance(), nullptr);
    EXPECT_EQ(BattleRuntime::GetOptionalSystem<BattleModeSystem>(), nullptr);
    root_.reset();
}

TEST_F(BattleMonoTest, TheRealWorldIsRegisteredFirstAndTheRuntimeFollowsTheSteps) {
    BattleSystemCatalog::Remove("BattleWorld");
    BattleMono& mono = Wake();
    auto* world = BattleRuntime::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    // The cast matters: a class with several bases can have a different address for each, so both
    // sides must be pointers to ISystem. The tick list below needs the same for its own interface.
    EXPECT_EQ(mono.Context().GetAll().front().get(), static_cast<ISystem*>(world));
    EXPECT_EQ(BattleRuntime::GetSystems(), &mono.Context());
    mono.Start();
    EXPECT_EQ(mono.LogicTickSystems().front(), static_cast<ILogicTickSystem*>(world));
    mono.Step(0.02f);
    mono.Step(0.02f);
    // 20 ms and then 40 ms on the clock: the first frame runs the step due at 0, the second the
    // one due at 33 ms.
    EXPECT_EQ(BattleRuntime::GetLogicFrameCount(), 2);
    EXPECT_FLOAT_EQ(BattleRuntime::GetRenderUpdateInterpolation(), mono.renderUpdateInterpolation());
    mono.OnDestroy();
    EXPECT_EQ(BattleRuntime::GetSystems(), nullptr);
    root_.reset();
}

TEST_F(BattleMonoTest, ARootGivenNoSoundsReportsTheMissingJoinByName) {
    root_ = engine::Node::Create("Battle");
    BattleMono::Settings silent;
    silent.groupNodes.resize(2);
    silent.screens = Screens();
    silent.runStart = RunStart{};  // a fight with no run behind it, on purpose
    BattleMono& mono = *root_->AddComponent<BattleMono>(std::move(silent));
    mono.Start();
    // The whole list is compared, so this also shows that waking the root reported nothing. Clear
    // then keeps the entry from reaching the next test that compares it.
    EXPECT_EQ(engine::MissingHook::Reported(), (std::vector<std::string>{"IBattleSounds.PlayMusic"}));
    engine::MissingHook::Clear();
    mono.OnDestroy();
    root_.reset();
}

TEST_F(BattleMonoTest, SceneGroupsTheRecordCannotHoldAreRefusedWithAnError) {
    test::LogCapture logs;
    BattleMono& mono = Wake(40, 2);
    // 32 is the number of player cells a run record holds. The first 32 nodes are registered and
    // the other 8 are left out, so a role's cell index always fits the record.
    EXPECT_EQ(BoardSystem::PlayerCellCount(&mono.Context()), 32);
    EXPECT_EQ(Filter("Board.Register1").size(), 32u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "40 player cells"));
    mono.OnDestroy();
    root_.reset();

    // A scene with no cell groups at all still builds, with no cells.
    root_ = engine::Node::Create("Battle");
    // groupNodes stays empty, so there is not even an empty group to read. The root logs the error
    // and goes on with counts of 0.
    BattleMono::Settings bare;
    bare.screens = Screens();
    bare.runStart = RunStart{};
    BattleMono& bareMono = *root_->AddComponent<BattleMono>(std::move(bare));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "needs a player and an enemy cell group"));
    EXPECT_EQ(BoardSystem::EnemyCellCount(&bareMono.Context()), 0);
}

// A root given no run start is a fight nobody started: the missing join is reported by name, and the
// fight builds its battle systems but no mode's, with an empty run start in the container.
TEST_F(BattleMonoTest, ARootWithoutARunStartReportsTheMissingJoin) {
    test::LogCapture logs;
    root_ = engine::Node::Create("Battle");
    BattleMono::Settings settings;
    settings.groupNodes.resize(2);
    settings.screens = Screens();
    root_->AddComponent<BattleMono>(std::move(settings));
    // The sounds were not given either, but they are not in the list: music is asked for in Start,
    // and this test never calls it.
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"BattleMono.runStart"});
    engine::MissingHook::Clear();
    EXPECT_EQ(BattleRuntime::GetOptionalSystem<BattleModeSystem>(), nullptr);
    auto* start = BattleRuntime::GetSystem<RunStartSystem>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->Value().mode);
    EXPECT_EQ(start->Value().map, nullptr);
}

}  // namespace
}  // namespace quillfen
