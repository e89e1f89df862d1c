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
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "meta/save/SaveFileManager.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/EndlessBattleRoot.h"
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
    // The UI manager of a game started in another language, over the same loader and sounds: Current() and its
    // language's font the one texts draw in, until it goes.
    std::unique_ptr<UIManager> ManagerIn(const Localization& language) {
        auto manager = std::make_unique<UIManager>(*loader_, *audio_, language);
        manager->Init(*host_);
        return manager;
    }
    HeadlessEngine& Engine() { return *engine_; }
    engine::Node& Host() { return *host_; }
    std::vector<std::string> Sounds() const { return Effects(); }
};

class BattleHudFixture : public RoleFixture, protected EndlessBattleRoot {
protected:
    // The battle root's world, not the role fixture's stand-in.
    using EndlessBattleRoot::world;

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
        AddOneFoeWave(tables);
        MakeRole("Foe_1");  // commits the tables
        ConfigTables::Get<RoleCfg>("Pup_1")->cost = 1;
        ConfigTables::Get<RoleCfg>("Pup_1")->upgradeId = "Pup_2";
        runStart = EndlessRunStart("Pup_1");
        RegisterEndlessRunBattle(views, effects);
        MakeSaveFolder("battle-hud");
    }

    void TearDown() override {
        ui.Ui().CloseAll();
        DropTestScene();
        for (int kind = 0; kind < 6; ++kind) ObjectPool::Instance().DestroyPool(BattleInfoPath(kind));
        ClearRunGlobals();
        ui.End();
        RoleFixture::TearDown();
    }

    static std::string BattleInfoPath(int kind);

    // The battle scene, woken and started as the app makes it.
    void StartBattle() {
        OpenSaves("battle-hud-test-device");
        StartOnTestScene(kPlayerCells, kEnemyCells);
    }

    // One rendered frame of the battle and of the screens.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock.Frame(0.034f);
            mono->Step(0.034f);
            ui.Engine().AdvanceFrames(1);
        }
    }
    void StepFrame() override { Step(); }

    BattleUiHost ui;
    // The rewards the reward screen was last set up with.
    std::vector<BattleItemEntry>& shownRewards = recordingScreens->fightRewards;
    std::vector<std::string>& screens = recordingScreens->opened;  // the screens the battle opened
};

inline std::string BattleHudFixture::BattleInfoPath(int kind) {
    static const char* const paths[] = {"Prefab/UI/PlayerRoleBar", "Prefab/UI/EnemyRoleBar",
                                        "Prefab/UI/Info_Damage",   "Prefab/UI/Info_Damage_Critical",
                                        "Prefab/UI/Info_Miss",     "Prefab/UI/Info_Heal"};
    return paths[kind];
}

}  // namespace quillfen::test
