// The explore map screens on their shipped templates with the real explore
// run: the shipped tables (a test may lay its own over them), a whole lobby
// with one deck, run saves in a folder of the test's own, the clocks held
// still and the shared random seeded (a map then comes from its seed alone),
// and the explore battle's root woken with its systems from the catalog once a
// chapter starts (the screens find them through the running root, as in the
// game). The map screen opens through the screen requests as in the game; the
// other screens the run asks for are noted.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "config/ChapterCfg.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/SystemContainer.h"
#include "engine/core/Random.h"
#include "explore/ExploreFixture.h"
#include "explore/RegisterExploreSystems.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/map/ExploreMapPainter.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/trader/TraderSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "support/ExploreBattle.h"
#include "support/LogCapture.h"
#include "support/PointerDriver.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedLobby.h"
#include "support/ScopedRandom.h"
#include "support/ScopedWallClock.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreMapUI.h"
#include "support/RecordingHomeServices.h"

namespace quillfen::test {

// The game's screen joins, with every screen opened recorded; of the screens opened only the map reaches
// the UI manager (the round's screens that open themselves to take their values are left out too).
class MapScreenJoins final : public BattleScreenJoins {
public:
    UIBase* OpenClass(std::string_view screenName) override {
        requested->push_back(std::string(screenName));
        return screenName == ExploreMapUI::ClassName ? BattleScreenJoins::OpenClass(screenName) : nullptr;
    }
    void ShowRoundResult(bool) override {}
    void ShowFightRewards(const std::vector<BattleItemEntry>&) override {}
    void ShowFightStart(bool) override {}
    void ShowBattleResult(bool) override {}
    std::vector<std::string>* requested = nullptr;
};

class ExploreMapFixture : public WidgetFixture {
protected:
    static constexpr const char* ChapterId = "Chapter_1";

    // The battle's HUD as a plain screen: the battle opens it right after the run started.
    void AddScreens() override { AddScreen("PlayerStatusUI"); }

    void SetUp() override {
        ExploreMapPrefabTypes::Register();
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        pointer = std::make_unique<PointerDriver>();
        tables = std::make_shared<OverlayTextSource>(SourceDir() / "data");
        ConfigTables::SetSource(tables);
        folder =
            std::filesystem::temp_directory_path() /
            ("quillfen-explore-map-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        SaveFileManager::Instance().Init(folder, "device-test");
        wallClock = std::make_unique<ScopedWallClock>([this] { return DateTime::FromTicks(ticks); });
        random = std::make_unique<ScopedRandom>(std::make_unique<engine::XorShift128>(7));
        RegisterRunModeSystems();
        RegisterRewardSystems();
        RegisterExploreSystems();
        // The canvas as the frames before the run have laid it out.
        engine::Canvas::UpdateCanvases();
    }
    void TearDown() override {
        if (ui_) ui_->CloseAllScreens();
        battle.reset();
        lobby.reset();
        random.reset();
        wallClock.reset();
        ConfigTables::SetSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        WidgetFixture::TearDown();
    }

    // Lays a table's text over the shipped one (before its first use).
    void SetTable(const std::string& table, const std::string& text) { tables->texts["Config/" + table] = text; }

    // The lobby the chapter cards read: its own tables are the shipped ones laid over by the test.
    void MakeLobby() {
        lobby = std::make_unique<ScopedLobby>();
        // The app's scene flow: a chapter card's start plays the run here.
        auto home = std::make_shared<RecordingHomeServices>();
        home->journal = [this](const std::string& line) {
            if (line.rfind("explore ", 0) == 0) StartRun(line.substr(8));
        };
        lobby->container.Register<HomeServices>(home);
        while (lobby->Decks().GetDecks().size() < 1) lobby->Decks().CreateDeck("D", {});
    }

    // The explore battle's systems, as the battle root makes them, then the run's start
    // (and the next frame, unless `settle` is false).
    void StartRun(const std::string& chapter, bool settle = true) {
        chapterId = chapter;
        auto screens = std::make_shared<MapScreenJoins>();
        screens->requested = &requested;
        battle.reset();  // the scene before goes first, as a scene change does
        battle = std::make_unique<ExploreBattleRoot>(std::move(screens), test::ExploreRunStart(chapterId));
        mode = dynamic_cast<ExploreModeSystem*>(battle->Get<BattleModeSystem>());
        ASSERT_NE(mode, nullptr);
        map = battle->Get<ExploreMapSystem>();
        ASSERT_NE(map, nullptr);
        mode->StartMode();
        if (settle) Settle();
    }

    // Layout as the next frame has it (pointer positions are read from it).
    void Settle() {
        engine_->AdvanceFrames(1);
        engine::Canvas::UpdateCanvases();
    }
    ExploreMapUI* Map() const { return UIManager::Get<ExploreMapUI>(); }
    ExploreMapNodeItem* Item(int index) const {
        const auto& items = Map()->NodeItems();
        const auto found = items.find(index);
        return found == items.end() ? nullptr : found->second.Get();
    }
    ExploreMapEdgeItem* EdgeBetween(int from, int to) const {
        const auto& edge = map->GetMap().GetGraph().GetEdge(from, to);
        if (!edge) return nullptr;
        const auto found = Map()->EdgeItems().find(edge->GetIndex());
        return found == Map()->EdgeItems().end() ? nullptr : found->second.Get();
    }
    std::vector<int> FirstLayer() const {
        std::vector<int> out;
        for (const auto& n : map->GetMap().GetGraph().GetNodes()) {
            if (n->GetDepth() == 0) out.push_back(n->GetIndex());
        }
        return out;
    }
    std::vector<int> Successors(int index) const {
        std::vector<int> out;
        for (const auto& e : *map->GetMap().GetGraph().GetNodeEdges(index)) out.push_back(e->GetTo());
        return out;
    }
    // "plain", "can", "done" or "?" by the item's icon, size, opacity and name.
    static std::string Look(const ExploreMapNodeItem* item) {
        if (!item) return "none";
        const engine::Image* icon = item->iconImg.Get();
        const float size = icon->GetRectTransform().SizeDelta().x;
        const bool named = item->iconName->GetNode().ActiveSelf();
        const std::string& sprite = icon->Sprite().name;
        if (sprite == "level_map_icon_complete03" && size == 128.0f && icon->Alpha() == 1.0f) return "done";
        if (sprite.find("_select") != std::string::npos && size == 128.0f && icon->Alpha() == 1.0f && named) {
            return "can";
        }
        if (sprite.find("_select") == std::string::npos && size == 100.0f && icon->Alpha() == 0.5f && !named) {
            return "plain";
        }
        return "?" + sprite;
    }

    // Plays the node just entered as its screens and the battle world would: a fight won,
    // the dialog's first option with the first offers picked, the trader left.
    // False when the run ended with it.
    bool Play(int index) {
        const std::shared_ptr<ExploreMapNode> node = map->GetMap().GetGraph().GetNode(index);
        switch (node->GetEventType()) {
            case ExploreEventTypes::Fight:
                mode->ApplyRoundResult(true, 0);
                if (mode->TryFinishRound()) return false;
                mode->SettleFightRewards(true);
                mode->CompleteRound();  // the fight rewards screen closes
                break;
            case ExploreEventTypes::Dialog: {
                ExploreDialogSystem* dialogs = battle->Get<ExploreDialogSystem>();
                dialogs->Choose(0);
                const DialogResultInfo* info = dialogs->GetPendingResult()->GetResultInfo();
                const std::size_t offered = info->CandidateCount();
                std::vector<int> pick;
                for (int i = 0; i < std::min<int>(info->value, static_cast<int>(offered)); ++i) pick.push_back(i);
                dialogs->ApplyChoice(pick);
                break;
            }
            case ExploreEventTypes::Trader:
                battle->Get<TraderSystem>()->FinishTrade();
                break;
        }
        return true;
    }

    std::shared_ptr<OverlayTextSource> tables;
    std::filesystem::path folder;
    std::int64_t ticks = 638000000000000000LL;
    std::unique_ptr<ScopedRandom> random;
    std::unique_ptr<ScopedWallClock> wallClock;
    std::unique_ptr<ScopedLobby> lobby;
    ScopedBattleCatalog catalog;
    std::unique_ptr<ExploreBattleRoot> battle;
    ExploreModeSystem* mode = nullptr;
    ExploreMapSystem* map = nullptr;
    std::string chapterId = ChapterId;
    std::vector<std::string> requested;
    std::unique_ptr<PointerDriver> pointer;
    LogCapture logs;
};

}  // namespace quillfen::test
