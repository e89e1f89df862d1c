// A battle scene for the battle screens: the UI manager of the widget fixture
// (texts "T(<key>)", the game's templates) and, on the same headless engine,
// an endless run's battle root with every real battle and run system, its
// board cells as images on the UI canvas so the pointer driver can drag onto
// them, and the battleground info from its template. The scene's screen
// requests go to the UI manager as the game's do; every request is recorded.
// The round banners, the rewards screen and the card flights are wired to
// their screens as the game wires them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "config/FateEffectType.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/save/SaveFileManager.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "support/RecordingBattleSounds.h"
#include "support/EndlessBattleRoot.h"
#include "support/EndlessRunBattle.h"
#include "support/RoleFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedFrameClock.h"
#include "support/ScopedValue.h"
#include "ui/battle/BattleEffectUI.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/widgets/WidgetFixture.h"

namespace quillfen::test {

// The widget fixture's UI manager, held by a battle test (it is a test fixture of its own).
class BattleRoundUiHost : public WidgetFixture {
public:
    void TestBody() override {}
    void Up() {
        BattleRoundPrefabTypes::Register();
        SetUp();
    }
    void Down() { TearDown(); }
    UIManager& Ui() { return *ui_; }
    std::map<std::string, std::string>& Texts() { return texts_; }
    HeadlessEngine& Engine() { return *engine_; }
    engine::Node& Host() { return *host_; }
    std::vector<std::string> Heard() const { return Effects(); }
    void Resolution(int w, int h) { SetResolution(w, h); }
};

// The game's screen joins, with every screen request recorded as "open <screen>" or "close <screen>",
// and each round banner as "new round" or "fight".
class RecordedScreenJoins final : public BattleScreenJoins {
public:
    void ShowFightStart(bool newRound) override {
        banners->push_back(newRound ? "new round" : "fight");
        BattleScreenJoins::ShowFightStart(newRound);
    }
    UIBase* OpenClass(std::string_view screenName) override {
        requests->push_back("open " + std::string(screenName));
        return BattleScreenJoins::OpenClass(screenName);
    }
    void CloseClass(std::string_view screenName) override {
        requests->push_back("close " + std::string(screenName));
        BattleScreenJoins::CloseClass(screenName);
    }
    std::vector<std::string>* requests = nullptr;
    std::vector<std::string>* banners = nullptr;
};

class BattleScreensFixture : public RoleFixture, protected EndlessBattleRoot {
protected:
    // The battle root's world, not the role fixture's stand-in.
    using EndlessBattleRoot::world;

    static constexpr int kPlayerCells = 4;
    static constexpr int kEnemyCells = 3;

    void SetUp() override {
        RoleFixture::SetUp();
        // The UI manager's loader takes over the tables; the test's own rows come back after it.
        ui.Up();
        ConfigTables::SetSource(std::shared_ptr<MemoryTextSource>(&tables.Source(), [](MemoryTextSource*) {}));
        RoleRowBuilder pup;
        pup.id = "Pup_1";
        pup.className = "Pup";
        pup.health = 100000;
        pup.fates = "Gold||";
        AddRoleRow(pup);
        AddFoeRows();
        // One surviving member earns the fate's reward: 5 coins.
        tables.Set("FateCfg", "Gold|i|n|d|e|g|Gold|" +
                                  std::to_string(static_cast<int>(FateEffectType::SurviveRewards)) + "|1|1,5||||||");
        AddOneFoeWave(tables);
        MakeRole("Foe_1");  // commits the tables
        ConfigTables::Get<RoleCfg>("Pup_1")->cost = 1;
        runStart = EndlessRunStart("Pup_1");
        RegisterEndlessRunBattle(views, effects);
        MakeSaveFolder("battle-screens");
        OpenSaves("battle-screens-test-device");
    }

    void TearDown() override {
        Drop();
        ClearRunGlobals();
        ui.Down();
        RoleFixture::TearDown();
    }

    // The battle scene: board cells on the canvas, the root woken, the ground info from its template.
    void StartBattle() {
        engine::Node* canvas = ui.Ui().CanvasRoot();
        BattleMono::Settings settings;
        settings.groupNodes.resize(2);
        for (int i = 0; i < kPlayerCells + kEnemyCells; ++i) {
            engine::Node* cell = canvas->CreateChild("Cell" + std::to_string(i));
            auto* rect = cell->AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({120, 120});
            // A row across the board's place, below the open shop's row and clear of its buttons and the bench.
            rect->SetAnchoredPosition({-400.0f + 150.0f * static_cast<float>(i), -150.0f});
            cell->AddComponent<engine::Image>();
            cell->AddComponent<ModelGridHandler>();
            settings.groupNodes[i < kPlayerCells ? 0 : 1].Nodes.push_back(cell->Handle());
            cells.push_back(cell);
        }
        settings.unitParent = unitParent->Handle();
        // The battle's screens as the battle scene gives them, each request also recorded.
        auto screens = std::make_shared<RecordedScreenJoins>();
        screens->requests = &requests;
        screens->banners = &banners;
        GiveScreenPorts(settings, screens);
        settings.runStart = runStart;
        settings.analytics = analytics;
        settings.leaderboard = leaderboard;
        settings.sounds = std::make_shared<RecordingBattleSounds>();
        engine::Node* root = ui.Host().CreateChild("Battle");
        mono = root->AddComponent<BattleMono>(std::move(settings));
        battleRoot = root->Handle();
        UseEndlessMode();
        engine::Node::Ptr info = AssetBundleManager::InstantiateAsset("Prefab/UI/BattleGroundInfo");
        ASSERT_NE(info, nullptr);
        groundInfo = canvas->AddChild(std::move(info));
        Step();  // the root and the ground info start
        FindSystems();
    }

    // The battle scene goes, as a scene change takes it.
    void Drop() {
        if (engine::Node* root = battleRoot.Get()) root->DestroyImmediate();
        if (groundInfo) groundInfo->DestroyImmediate();
        for (engine::Node* cell : cells) cell->DestroyImmediate();
        cells.clear();
        groundInfo = nullptr;
        mono = nullptr;
        mode = nullptr;
    }

    void Step(int frames = 1, float dt = 0.034f) {
        for (int i = 0; i < frames; ++i) {
            clock.Frame(dt);
            ui.Engine().AdvanceFrames(1, dt);
        }
        // Laid out as the next rendered frame would: the pointer reads positions from it.
        engine::Canvas::UpdateCanvases();
    }
    void StepFrame() override { Step(); }
    int Opened(const std::string& screen) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(), "open " + screen));
    }

    BattleRoundUiHost ui;
    std::vector<engine::Node*> cells;
    engine::NodeHandle battleRoot;
    engine::Node* groundInfo = nullptr;
    std::vector<std::string> requests;
    std::vector<std::string> banners;
};

}  // namespace quillfen::test
