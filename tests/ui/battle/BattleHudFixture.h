// A running endless run on the battle scene root (every real run and battle
// system the catalog makes, the role fixture's views and effects) beside a
// running UI manager packed from the game's own templates, with the battle's
// status screens and widgets registered and the object pools started. Tests
// open the battle's screens on it and play rounds through the real round flow.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/ObjectPool.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "battle/world/ScreenRequests.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "meta/save/SaveFileManager.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/ModeServices.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/EndlessRunBattle.h"
#include "support/RoleFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedFrameClock.h"
#include "support/ScopedValue.h"
#include "support/UiFrameworkFixture.h"
#include "support/UiTestScene.h"
#include "ui/battle/BattleStatusPrefabTypes.h"

namespace quillfen::test {

// The UI manager half, started inside the battle fixture.
class BattleUiHost : public UiFrameworkFixture {
public:
    void TestBody() override {}
    void Begin(int width, int height) { Start(width, height); }
    void End() { TearDown(); }
    UIManager& Ui() { return *ui_; }
    HeadlessEngine& Engine() { return *engine_; }
    engine::Node& Host() { return *host_; }
    std::vector<std::string> Sounds() const { return Effects(); }
};

class BattleHudFixture : public RoleFixture {
protected:
    static constexpr int kPlayerCells = 5;
    static constexpr int kEnemyCells = 6;

    void SetUp() override {
        RoleFixture::SetUp();
        BattleStatusPrefabTypes::Register();
        ui.Begin(1920, 1080);
        // The loaders read the shipped tables; the run reads the test's own.
        ConfigTables::SetSource(std::shared_ptr<ConfigTextSource>(&tables.Source(), [](ConfigTextSource*) {}));
        ObjectPool::Instance().Init(ui.Host());
        // The pools place their copies in the loaded scene.
        ui.Engine().Scenes().Register("Battle", 5, [](engine::Scene&) {});
        ASSERT_TRUE(ui.Engine().Scenes().LoadScene("Battle"));
        for (const auto& [id, upgrade, star] : {std::tuple{"Pup_1", "Pup_2", 1}, std::tuple{"Pup_2", "", 2}}) {
            RoleRowBuilder row;
            row.id = id;
            row.className = "Pup";
            row.star = star;
            row.health = 2500;
            AddRoleRow(row);
            (void)upgrade;
        }
        AddFoeRows();
        tables.Set("EndlessCfg", "E1|M1|W1");
        tables.Set("WaveCfg", "W1|||1|1|1|0|1|0|1|99|0|99|99|0||1|FG1|2|0|0|0");
        tables.Set("FightGroupCfg", "FG1|0|0|0|||famFoe");
        tables.Set("FightEnemyInfoCfg", "Foe|1|0|1|famFoe");
        MakeRole("Foe_1");  // commits the tables
        ConfigTables::Get<RoleCfg>("Pup_1")->cost = 1;
        ConfigTables::Get<RoleCfg>("Pup_1")->upgradeId = "Pup_2";
        UseOneRolePools("Pup_1");
        RegisterEndlessRunBattle(views, effects);
        ModeServices::Handlers handlers = EndlessRunHandlers();
        handlers.showFightRewards = [this](const std::vector<BattleItemEntry>& items) { shownRewards = items; };
        ModeServices::SetHandlers(handlers);
        ScreenRequests::SetHandlers([this](std::string_view s) { screens.push_back(std::string(s)); },
                                    [](std::string_view) {});
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("quillfen-battle-hud-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
    }

    void TearDown() override {
        ui.Ui().CloseAll();
        if (mono) mono->OnDestroy();
        mono = nullptr;
        root.reset();
        scene.reset();
        saves.reset();
        for (int kind = 0; kind < 6; ++kind) ObjectPool::Instance().DestroyPool(BattleInfoPath(kind));
        BattleMono::SetModeSource({});
        ModeServices::SetHandlers({});
        ScreenRequests::SetHandlers({}, {});
        BoardFeedback::SetHandlers({});
        DeckRolePools::SetSource({});
        ui.End();
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
        RoleFixture::TearDown();
    }

    static std::string BattleInfoPath(int kind);

    // The battle scene, woken and started as the app makes it.
    void StartBattle() {
        saves = std::make_unique<SaveFileManager>(SaveFileCodec("31415926535897932384626433832795"));
        saves->Init(saveDir_, "battle-hud-test-device");
        scene = std::make_unique<UiTestScene>();
        engine::Node* canvas = scene->AddCanvas("Board", 0);
        BattleMono::Settings settings;
        settings.groupNodes.resize(2);
        for (int i = 0; i < kPlayerCells + kEnemyCells; ++i) {
            engine::Node& cell = scene->AddImage(canvas, "C" + std::to_string(i), {60.0f * (i + 1), 300})->GetNode();
            cell.AddComponent<ModelGridHandler>();
            settings.groupNodes[i < kPlayerCells ? 0 : 1].Nodes.push_back(cell.Handle());
        }
        settings.unitParent = unitParent->Handle();
        root = engine::Node::Create("Battle");
        mono = root->AddComponent<BattleMono>(std::move(settings));
        mode = dynamic_cast<EndlessModeSystem*>(BattleMono::GetSystem<BattleModeSystem>());
        ASSERT_NE(mode, nullptr);
        mode->UseSaveFiles(*saves);
        mono->Start();
        world = BattleMono::GetSystem<BattleWorld>();
        board = BattleMono::GetSystem<BoardSystem>();
        shop = BattleMono::GetSystem<BattleShopSystem>();
        ASSERT_TRUE(world && board && shop);
    }

    // One rendered frame of the battle and of the screens.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.Frame(0.034f);
            mono->Step(0.034f);
            ui.Engine().AdvanceFrames(1);
        }
    }
    template <class State>
    bool StepUntil(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (world->GetStateMachine().IsInState<State>()) return true;
            Step();
        }
        return world->GetStateMachine().IsInState<State>();
    }

    GridCell& Keep(int i) { return *board->KeepGridCells()[static_cast<std::size_t>(i)]; }
    GridCell& Field(int i) { return *board->PlayerGridCells()[static_cast<std::size_t>(i)]; }

    BattleUiHost ui;
    ScopedBattleCatalog catalog;
    ScopedValue<int> playerCells{BoardCellCounts::PlayerCellCount};
    ScopedValue<int> enemyCells{BoardCellCounts::EnemyCellCount};
    ScopedFrameClock clock;
    std::unique_ptr<SaveFileManager> saves;
    std::unique_ptr<UiTestScene> scene;
    engine::Node::Ptr root;
    engine::Node::Ptr unitParent = engine::Node::Create("Units");
    BattleMono* mono = nullptr;
    EndlessModeSystem* mode = nullptr;
    BattleWorld* world = nullptr;
    BoardSystem* board = nullptr;
    BattleShopSystem* shop = nullptr;
    std::vector<BattleItemEntry> shownRewards;
    std::vector<std::string> screens;

private:
    std::filesystem::path saveDir_;
};

inline std::string BattleHudFixture::BattleInfoPath(int kind) {
    static const char* const paths[] = {"Prefab/UI/PlayerRoleBar", "Prefab/UI/EnemyRoleBar",
                                        "Prefab/UI/Info_Damage",   "Prefab/UI/Info_Damage_Critical",
                                        "Prefab/UI/Info_Miss",     "Prefab/UI/Info_Heal"};
    return paths[kind];
}

}  // namespace quillfen::test
