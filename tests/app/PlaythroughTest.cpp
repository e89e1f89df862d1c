// The whole game as a player meets it, headless: a new profile starts the
// game into the lobby's start screen and plays an Explore run (fights through
// the shop and the bench, a dialog, a trader, a quit and a resume from the
// save, the result) and an Endless run until it is lost, through the screens
// alone, tapping and dragging with the pointer. The same seeds and the same
// taps give the same fights and the same saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlaythroughDriver.h"
#include "app/GameModeFlow.h"
#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundOverState.h"
#include "battle/world/RoundSettleState.h"
#include "battle/world/RoundSetupState.h"
#include "battle/world/RoundWaitState.h"
#include "config/RoleCfg.h"
#include "core/DateTime.h"
#include "core/DelayedCallScheduler.h"
#include "engine/core/Random.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "explore/map/ExploreMap.h"
#include "explore/map/ExploreMapGraph.h"
#include "explore/map/ExploreMapNode.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/map/ExploreRecordSystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "run/modes/ModeServices.h"
#include "startup/SavedPlayer.h"
#include "support/HeadlessGame.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/ResultBaseGroup.h"
#include "ui/explore/ResultSelectGroups.h"
#include "ui/explore/TraderUI.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/TraderItem.h"

namespace quillfen::test {
namespace {

class PlaythroughTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Launch());
        lobbyBefore_ = LobbyProfile();
    }
    // As a process that ends and starts again: the engine and everything the start-up left process-wide
    // go, the saved data folder stays, and the game starts anew over it.
    // Without `keepData` the new start is a new profile's, with the seeds from the start again.
    void Relaunch(bool keepData = true) {
        const std::filesystem::path kept =
            std::filesystem::temp_directory_path() / ("quillfen-playthrough-" + std::to_string(::getpid()));
        std::filesystem::remove_all(kept);
        if (keepData) {
            std::filesystem::copy(engine_->TempDir() / "data", kept, std::filesystem::copy_options::recursive);
        } else {
            // The same device: only its id stays (the saves are keyed by it).
            std::filesystem::create_directories(kept);
            std::filesystem::copy(engine_->TempDir() / "data" / "device-id", kept / "device-id");
        }
        driver_.reset();
        FixClocks(false);
        engine_.reset();
        std::destroy_at(&app_);  // what the start-up left process-wide, as at the end of a test
        std::construct_at(&app_);
        engine_ = std::make_unique<HeadlessEngine>();
        std::filesystem::copy(kept, engine_->TempDir() / "data", std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(kept);
        ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes(), {}));
        ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
        engine_->AdvanceFrames(2);
        ASSERT_EQ(Active(), "Lobby");
        FixClocks(true);
        if (!keepData) {
            ticks_ = 0;
            engine::SharedRandom::Get().Seed(kSeed);
            fightHashes_.clear();
            visited_.clear();
            resumed_ = false;
            quitAfter_ = QuitOnceDialogAndTraderAreBehind;
        }
        driver_ = std::make_unique<PlaythroughDriver>(*engine_);
        engine_->AdvanceSeconds(0.5);
        ASSERT_NE(driver_->Screen<StartUI>(), nullptr) << logs_.Errors();
        if (!keepData) lobbyBefore_ = LobbyProfile();
    }
    void TearDown() override {
        driver_.reset();
        FixClocks(false);
        HeadlessGameTest::TearDown();
    }
    // Starts the game into the lobby, with the wall clock the maps and waves are seeded from fixed: each
    // reading is one second past the last, from the same moment on every start.
    void Launch() {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        FixClocks(true);
        engine::SharedRandom::Get().Seed(kSeed);
        driver_ = std::make_unique<PlaythroughDriver>(*engine_);
        engine_->AdvanceSeconds(0.5);
    }
    void FixClocks(bool fixed) {
        ModeServices::Handlers handlers = ModeServices::Get();
        handlers.nowTicks = {};
        if (fixed) handlers.nowTicks = [this] { return NextTicks(); };
        ModeServices::SetHandlers(std::move(handlers));
        DelayedCallScheduler::Instance().SetUtcNowSource(
            fixed ? std::function<DateTime()>([this] { return DateTime::FromTicks(NextTicks()); })
                  : std::function<DateTime()>());
    }
    std::int64_t NextTicks() { return kStartTicks + (ticks_++) * DateTime::TicksPerSecond; }

    static constexpr std::int32_t kSeed = 20261230;
    static constexpr std::int64_t kStartTicks = 639000000000000000LL;
    std::int64_t ticks_ = 0;
    // Frames of a fight's length until the condition holds (false when it never did).
    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 60.0) {
        for (double t = 0; t < seconds; t += 0.034) {
            if (pred()) return true;
            engine_->AdvanceFrames(1, 0.034);
        }
        return pred();
    }
    std::string OpenScreens() {
        std::string open;
        for (const char* name : {"ShopUI", "RoundResultUI", "FightRewardsUI", "BattleResultUI", "ExploreResultUI",
                                 "ExploreMapUI", "FightStartUI", "DialogUI", "TraderUI", "CommonDialogUI",
                                 "PlayerStatusUI", "RoleDetailUI", "EndlessResultUI", "NewerRewardUI"}) {
            if (driver_->IsOpen(name)) open += std::string(" ") + name;
        }
        if (BattleWorld* world = BattleMono::GetSystem<BattleWorld>()) {
            auto& states = world->GetStateMachine();
            open += states.IsInState<RoundSetupState>()       ? " setup"
                    : states.IsInState<RoundWaitState>()      ? " wait"
                    : states.IsInState<RoundCountdownState>() ? " countdown"
                    : states.IsInState<RoundFightState>()     ? " fight"
                    : states.IsInState<RoundSettleState>()    ? " settle"
                    : states.IsInState<RoundOverState>()      ? " over"
                                                              : " other";
            open += " roles " + std::to_string(world->GetPlayerRoles().size()) + "/" +
                    std::to_string(world->monsterRoles.size());
        }
        if (Map()) open += Map()->GetNode().ActiveInHierarchy() ? " map-shown" : " map-hidden";
        if (Map() && !Map()->TakesMoves()) open += " map-moving";
        return open;
    }
    bool MapShown() {
        ExploreMapUI* map = Map();
        return map && map->TakesMoves() && map->GetNode().ActiveInHierarchy();
    }
    ExploreMapUI* Map() { return driver_->Screen<ExploreMapUI>(); }
    std::vector<ExploreMapNodeItem*> NodeItems() {
        ExploreMapUI* map = Map();
        return map ? PlaythroughDriver::Shown<ExploreMapNodeItem>(&map->mapContent->GetNode())
                   : std::vector<ExploreMapNodeItem*>{};
    }
    // The way a player who reads the map takes: from a first-layer node to the last layer through at least
    // one dialog and one trader, with as few fights as may be (the fewest chances to lose the run early).
    std::vector<int> PlanPath() {
        const ExploreMapSystem* system = ExploreMapUI::MapSystem();
        if (!system) return {};
        const auto& graph = system->GetMap().GetGraph();
        std::map<int, const ExploreMapNode*> nodes;
        int lastDepth = 0;
        for (ExploreMapNodeItem* item : NodeItems()) {
            nodes[item->Node()->GetIndex()] = item->Node();
            lastDepth = std::max(lastDepth, item->Node()->GetDepth());
        }
        std::vector<int> best;
        int bestFights = 1 << 20;
        std::vector<int> path;
        std::function<void(int)> walk = [&](int index) {
            path.push_back(index);
            const ExploreMapNode* node = nodes[index];
            if (node->GetDepth() == lastDepth) {
                int fights = 0, dialogs = 0, traders = 0;
                for (int i : path) {
                    const auto kind = nodes[i]->GetEventType();
                    fights += kind == ExploreEventTypes::Fight;
                    dialogs += kind == ExploreEventTypes::Dialog;
                    traders += kind == ExploreEventTypes::Trader;
                }
                if (fights > 0 && dialogs > 0 && traders > 0 && fights < bestFights) {
                    bestFights = fights;
                    best = path;
                }
            } else {
                for (const auto& [next, other] : nodes) {
                    if (graph.HasEdge(index, next)) walk(next);
                }
            }
            path.pop_back();
        };
        for (const auto& [index, node] : nodes) {
            if (node->GetDepth() == 0) walk(index);
        }
        return best;
    }
    ExploreMapNodeItem* ItemOf(int index) {
        for (ExploreMapNodeItem* item : NodeItems()) {
            if (item->Node()->GetIndex() == index) return item;
        }
        return nullptr;
    }
    // Taps the node on the map and plays what it holds until the map is shown again (or the run ended).
    void EnterNode(int index) {
        ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << logs_.Errors();
        ExploreMapNodeItem* item = ItemOf(index);
        ASSERT_NE(item, nullptr);
        const ExploreEventTypes kind = item->Node()->GetEventType();
        // The map is wider than its view: the player pans it until the node is well inside.
        for (int pan = 0; pan < 8; ++pan) {
            driver_->Layout();
            const engine::Node& icon = item->iconBtn->GetNode();
            const engine::Vector2 at = PointerDriver::CenterOf(icon);
            const auto clip = engine::Graphic::ClipRectAt(icon);
            if (!clip) break;
            const float margin = std::min(120.0f, clip->width / 4);
            if (at.x > clip->x + margin && at.x < clip->x + clip->width - margin) break;
            const float y = clip->y + std::min(60.0f, clip->height / 10);
            const float middle = clip->Center().x;
            const float shift = std::clamp(middle - at.x, -clip->width / 3, clip->width / 3);
            driver_->Pointer().Drag({middle, y}, {middle + shift, y}, 8);
            engine_->AdvanceSeconds(1.0);
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(item->iconBtn.Get()));
        ASSERT_EQ(ExploreMapUI::MapSystem()->GetCurrentIndex(), index)
            << logs_.Errors() << OpenScreens() << " can move " << ExploreMapUI::MapSystem()->CanMoveTo(*item->Node());
        switch (kind) {
            case ExploreEventTypes::Fight:
                ASSERT_NO_FATAL_FAILURE(PlayFight());
                break;
            case ExploreEventTypes::Dialog:
                ASSERT_NO_FATAL_FAILURE(PlayDialog());
                break;
            case ExploreEventTypes::Trader:
                ASSERT_NO_FATAL_FAILURE(PlayTrader());
                break;
        }
        visited_.push_back(kind);
    }
    // The shop and the bench: buys an offer the run can pay, drags it from the bench onto the board,
    // starts the fight from the HUD and collects the rewards.
    // On the deck selection (when the player has other than one deck): the first deck, and start.
    void PickDeck() {
        auto* decks = driver_->Screen<DeckSelectUI>();
        if (!decks) return;
        const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(decks->deckContent.Get());
        ASSERT_FALSE(entries.empty());
        if (decks->SelectedDeckId() < 0) {
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(entries.front()->clickDeckBtn.Get()));
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(decks->startBattleBtn.Get()));
    }
    bool RunOver() { return driver_->Screen<ExploreResultUI>() || driver_->Screen<EndlessResultUI>(); }
    // A round: with `buy`, an offer bought in the shop and every benched role dragged onto the board; then
    // the fight started from the HUD, and its rewards collected.
    void PlayFight(bool buy = true) {
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<ShopUI>() != nullptr; }, 10.0)) << logs_.Errors();
        engine_->AdvanceSeconds(0.5);
        if (buy) {
            ASSERT_NO_FATAL_FAILURE(BuyAndPlace());
        }
        auto* status = driver_->Screen<PlayerStatusUI>();
        ASSERT_NE(status, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(status->startFightBtn.Get()));
        // Won or lost, the rewards come up; the last hit point lost, the result. Lost, the newcomer's help
        // may come first: the player claims it.
        const auto settled = [&] {
            return driver_->Screen<FightRewardsUI>() || RunOver() || driver_->Screen<NewerRewardUI>();
        };
        ASSERT_TRUE(WaitFor(settled, 120.0)) << logs_.Errors() << OpenScreens();
        if (auto* help = driver_->Screen<NewerRewardUI>()) {
            engine_->AdvanceSeconds(0.5);
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(help->button.Get(), 0.5));
            ++helped_;
            ASSERT_TRUE(WaitFor([&] { return driver_->Screen<FightRewardsUI>() || RunOver(); }, 10.0))
                << logs_.Errors() << OpenScreens();
        }
        fightHashes_.push_back(RolesHash());
        if (auto* rewards = driver_->Screen<FightRewardsUI>()) {
            engine::Node* mask = rewards->GetNode().Find(FightRewardsUI::MaskPath);
            ASSERT_NE(mask, nullptr);
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(*mask, 1.0));
            ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<FightRewardsUI>(); }, 5.0)) << logs_.Errors();
        }
    }
    void BuyAndPlace() {
        auto* board = BattleMono::GetSystem<BoardSystem>();
        ASSERT_NE(board, nullptr);
        const auto count = [](const std::vector<GridCell*>& cells) {
            return static_cast<int>(
                std::count_if(cells.begin(), cells.end(), [](GridCell* cell) { return cell->GetRole() != nullptr; }));
        };
        const int before = count(board->KeepGridCells());
        ShopUI* shop = driver_->Screen<ShopUI>();
        for (std::size_t i = 0; i < shop->SlotCount(); ++i) {
            auto* offer = dynamic_cast<ShopItem*>(shop->Slot(i));
            if (!offer || !offer->buyBtn.Get() || !offer->buyBtn->GetNode().ActiveInHierarchy() ||
                !offer->buyBtn->Interactable()) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->buyBtn.Get()));
            break;
        }
        ASSERT_TRUE(WaitFor([&] { return count(board->KeepGridCells()) > before; }, 3.0))
            << "nothing bought " << logs_.Errors();
        // Every benched role onto a free cell of the board, by drag.
        for (GridCell* keep : board->KeepGridCells()) {
            if (!keep->GetRole()) continue;
            const auto& cells = board->PlayerGridCells();
            const auto free = std::find_if(cells.begin(), cells.end(), [](GridCell* cell) { return !cell->GetRole(); });
            if (free == cells.end()) break;
            const int onBoard = count(cells);
            driver_->Layout();
            const engine::Vector2 from = PointerDriver::CenterOf(keep->GetHandler()->GetNode());
            const engine::Vector3 at =
                engine::Camera::Main()->WorldToScreenPoint((*free)->GetHandler()->GetNode().Position());
            driver_->Pointer().Drag(from, {at.x, at.y}, 6);
            ASSERT_TRUE(WaitFor([&] { return count(board->PlayerGridCells()) > onBoard; }, 3.0))
                << "not placed " << logs_.Errors();
        }
        ASSERT_GT(count(board->PlayerGridCells()), 0);
    }
    // What the fight left of the roles: a hash of every role's row, level and hit points.
    // FNV-1a 64 over the shared random's state and, for every role on either side or fallen, its row,
    // health, logic position and life, bit for bit.
    std::uint64_t RolesHash() {
        std::uint64_t hash = 1469598103934665603ull;
        const auto mix = [&hash](std::uint32_t word) {
            for (int shift = 0; shift < 32; shift += 8) {
                hash ^= (word >> shift) & 0xffu;
                hash *= 1099511628211ull;
            }
        };
        mix(static_cast<std::uint32_t>(engine::SharedRandom::Get().StateHash()));
        BattleWorld* world = BattleMono::GetSystem<BattleWorld>();
        if (!world) return hash;
        for (const auto* list : {&world->playerRoles, &world->monsterRoles, &world->deadRoles}) {
            mix(static_cast<std::uint32_t>(list->size()));
            for (const auto& role : *list) {
                for (unsigned char c : role->GetCfg().id) mix(c);
                mix(std::bit_cast<std::uint32_t>(role->GetCurrentValue(PropertyId::Health)));
                if (const auto position = role->TryGetLogicPosition()) {
                    for (float axis : {position->x, position->y, position->z}) mix(std::bit_cast<std::uint32_t>(axis));
                }
                mix(role->IsDead() ? 1u : 0u);
            }
        }
        return hash;
    }
    // The first choice of the dialog, then the finish of its result.
    void PlayDialog() {
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<DialogUI>() != nullptr; }, 5.0)) << logs_.Errors();
        engine_->AdvanceSeconds(0.5);
        DialogUI* dialog = driver_->Screen<DialogUI>();
        const auto choices = PlaythroughDriver::Shown<engine::Button>(dialog->choiceContent.Get());
        ASSERT_FALSE(choices.empty());
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(choices.front(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<DialogResultUI>() != nullptr; }, 5.0)) << logs_.Errors();
        engine_->AdvanceSeconds(0.5);
        DialogResultUI* result = driver_->Screen<DialogResultUI>();
        // A pick asks for its candidates tapped, in their order, until it is complete.
        if (auto* pick = dynamic_cast<SelectionGroupBase*>(result->ResultGroup()); pick && pick->list.Get()) {
            for (std::size_t i = 0; i < pick->list->ChildCount() && !pick->IsResultGroupHandled(); ++i) {
                ASSERT_NO_FATAL_FAILURE(driver_->Tap(*pick->list->Child(i), 0.3));
            }
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(result->finishBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<DialogResultUI>(); }, 5.0)) << logs_.Errors();
    }
    // The first good the run can pay, then the finish.
    void PlayTrader() {
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<TraderUI>() != nullptr; }, 5.0)) << logs_.Errors();
        engine_->AdvanceSeconds(0.5);
        TraderUI* trader = driver_->Screen<TraderUI>();
        for (const auto& slot : trader->items) {
            TraderItem* item = slot.Get();
            if (!item || !item->buyBtn.Get() || !item->buyBtn->GetNode().ActiveInHierarchy() ||
                !item->buyBtn->Interactable()) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(item->buyBtn.Get(), 0.5));
            break;
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(trader->finishBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<TraderUI>(); }, 5.0)) << logs_.Errors();
    }

    // The whole playthrough, from the start screen of a new profile.
    void PlayThrough() {
        // The driver is made anew at each start of the game.
        const auto play = [this]() -> PlaythroughDriver& { return *driver_; };
        auto* start = play().Screen<StartUI>();
        ASSERT_NE(start, nullptr) << logs_.Errors();

        ASSERT_NO_FATAL_FAILURE(play().Tap(start->exploreBtn.Get()));
        auto* chapters = play().Screen<ChapterSelectUI>();
        ASSERT_NE(chapters, nullptr) << logs_.Errors();
        const auto cards = PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get());
        ASSERT_FALSE(cards.empty());
        ASSERT_NO_FATAL_FAILURE(play().Tap(cards.front()->itemBtn.Get()));
        ASSERT_NO_FATAL_FAILURE(PickDeck());
        EXPECT_FALSE(play().IsOpen("StartUI"));
        ASSERT_NO_FATAL_FAILURE(AwaitChange());
        ASSERT_EQ(Active(), "Battle") << logs_.Errors();
        engine_->AdvanceFrames(3);
        auto* map = play().Screen<ExploreMapUI>();
        ASSERT_NE(map, nullptr) << logs_.Errors();
        const std::vector<int> path = PlanPath();
        ASSERT_FALSE(path.empty()) << "no way over the map through a fight, a dialog and a trader";
        for (std::size_t step = 0; step < path.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            ASSERT_NO_FATAL_FAILURE(EnterNode(path[step]));
            if (step + 1 == path.size() || !quitAfter_(visited_)) continue;
            // The player quits in the middle of the run and starts the game again: the run is resumed from
            // its save, on the same node.
            quitAfter_ = [](const auto&) { return false; };
            ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << logs_.Errors();
            const int at = ExploreMapUI::MapSystem()->GetCurrentIndex();
            ASSERT_NO_FATAL_FAILURE(Relaunch());
            ASSERT_NO_FATAL_FAILURE(play().Tap(play().Screen<StartUI>()->exploreBtn.Get()));
            EXPECT_FALSE(play().IsOpen("ChapterSelectUI")) << "the saved run is resumed";
            ASSERT_NO_FATAL_FAILURE(AwaitChange());
            ASSERT_EQ(Active(), "Battle") << logs_.Errors();
            ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << logs_.Errors();
            EXPECT_EQ(ExploreMapUI::MapSystem()->GetCurrentIndex(), at);
            resumed_ = true;
        }
        EXPECT_TRUE(resumed_);
        ASSERT_TRUE(WaitFor([&] { return play().Screen<ExploreResultUI>() != nullptr; }, 10.0))
            << logs_.Errors() << OpenScreens();
        engine_->AdvanceSeconds(4.0);  // its entrance
        auto* record = BattleMono::GetSystem<ExploreRecordSystem>();
        ASSERT_NE(record, nullptr);
        const int gemReward = record->GetGemReward();
        const int expReward = record->GetExpReward();
        const auto drops = record->GetDroppedRoleCards();
        EXPECT_GT(gemReward, 0);
        EXPECT_GT(expReward, 0);
        ASSERT_NO_FATAL_FAILURE(play().Tap(play().Screen<ExploreResultUI>()->backToLobbyBtn.Get()));
        ASSERT_NO_FATAL_FAILURE(AwaitChange());
        ASSERT_EQ(Active(), "Lobby");
        engine_->AdvanceSeconds(0.5);
        ASSERT_NE(play().Screen<StartUI>(), nullptr) << logs_.Errors();
        // The run's gems, experience and cards are in the profile, and in its save.
        EXPECT_EQ(LobbyProfile().gem, lobbyBefore_.gem + gemReward);
        EXPECT_NE(LobbyProfile().exp, lobbyBefore_.exp) << "the run's experience was paid";
        auto* roles = LobbySystems::Get<RoleCollectionSystem>();
        ASSERT_NE(roles, nullptr);
        for (const auto& [role, count] : drops) {
            SCOPED_TRACE(role);
            ASSERT_TRUE(roles->HasRole(role));
            EXPECT_GE(roles->GetRecord(role)->count, count);
        }
        EXPECT_EQ(ReadSavedPlayer(engine_->TempDir() / "data").gem, LobbyProfile().gem);
        EXPECT_FALSE(std::filesystem::exists(SaveFileManager::Instance().PathOf<ExploreData>()));

        // An Endless run: a role bought and placed in the first round, then fight after fight until it is lost.
        ASSERT_EQ(ModeSaves().GameData().endlessBestLevel, 0);
        ASSERT_NO_FATAL_FAILURE(play().Tap(play().Screen<StartUI>()->endlessBtn.Get()));
        ASSERT_NO_FATAL_FAILURE(PickDeck());
        ASSERT_NO_FATAL_FAILURE(AwaitChange());
        ASSERT_EQ(Active(), "Battle") << logs_.Errors();
        int rounds = 0;
        for (; rounds < 60 && !RunOver(); ++rounds) {
            SCOPED_TRACE("endless round " + std::to_string(rounds));
            ASSERT_NO_FATAL_FAILURE(PlayFight(rounds == 0));
        }
        auto* endless = play().Screen<EndlessResultUI>();
        ASSERT_NE(endless, nullptr) << "still playing after " << rounds << " rounds" << OpenScreens();
        engine_->AdvanceSeconds(4.0);
        const int best = ModeSaves().GameData().endlessBestLevel;
        EXPECT_GT(best, 0);
        ASSERT_NO_FATAL_FAILURE(play().Tap(endless->backToLobbyBtn.Get()));
        ASSERT_NO_FATAL_FAILURE(AwaitChange());
        ASSERT_EQ(Active(), "Lobby");
        engine_->AdvanceSeconds(0.5);
        EXPECT_NE(play().Screen<StartUI>(), nullptr);
        EXPECT_EQ(ModeSaves().GameData().endlessBestLevel, best);
        EXPECT_FALSE(std::filesystem::exists(SaveFileManager::Instance().PathOf<EndlessData>()));
    }
    // The text with what stands between each `open` and the next `close` taken out.
    static std::string WithoutValues(std::string text, std::string_view open, std::string_view close) {
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const std::size_t from = at + open.size();
            const std::size_t to = text.find(close, from);
            if (to == std::string::npos) break;
            text.erase(from, to - from);
        }
        return text;
    }
    // Every file of the data folder by its path in the folder: the save files decoded, any other as it is.
    // Two things differ by the process's history, not by the play, and are left out: the wall-clock time of
    // the analytics stand-in's lines, and the ids of the map's edges (one counter for the whole program, so
    // a second run in the same test process numbers them on from the first).
    std::map<std::string, std::string> DecodedSaves() {
        std::map<std::string, std::string> texts;
        const std::filesystem::path data = engine_->TempDir() / "data";
        const SaveFileCodec codec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = std::filesystem::relative(entry.path(), data).string();
            if (entry.path().filename().string().rfind("quillfen.", 0) == 0) {
                texts[name] = WithoutValues(codec.ReadFile(entry.path()), "<ExploreMapEdgeRecord><index>", "</index>");
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                texts[name] = WithoutValues(std::string(std::istreambuf_iterator<char>(in), {}), "\"timeMs\":", ",");
            }
        }
        return texts;
    }

    std::unique_ptr<PlaythroughDriver> driver_;
    std::vector<ExploreEventTypes> visited_;
    std::vector<std::uint64_t> fightHashes_;
    int helped_ = 0;
    LobbyValues lobbyBefore_;
    bool resumed_ = false;
    // Once a dialog and a trader are behind the player, the game is quit.
    static bool QuitOnceDialogAndTraderAreBehind(const std::vector<ExploreEventTypes>& visited) {
        const auto seen = [&](ExploreEventTypes kind) {
            return std::find(visited.begin(), visited.end(), kind) != visited.end();
        };
        return seen(ExploreEventTypes::Dialog) && seen(ExploreEventTypes::Trader);
    }
    std::function<bool(const std::vector<ExploreEventTypes>&)> quitAfter_ = QuitOnceDialogAndTraderAreBehind;
};

TEST_F(PlaythroughTest, ANewProfilePlaysAnExploreRunToItsEndAndAnEndlessRunUntilLost) {
    ASSERT_NO_FATAL_FAILURE(PlayThrough());
    EXPECT_FALSE(fightHashes_.empty());
}

// The same seeds and the same taps: every fight ends in the same state, and the saved files hold the same
// records, byte for byte once decoded.
TEST_F(PlaythroughTest, TwoPlaythroughsWithTheSameSeedsAndInputsEndAlike) {
    ASSERT_NO_FATAL_FAILURE(PlayThrough());
    const std::vector<std::uint64_t> hashes = fightHashes_;
    const std::map<std::string, std::string> saves = DecodedSaves();
    ASSERT_FALSE(saves.empty());
    ASSERT_NO_FATAL_FAILURE(Relaunch(false));
    ASSERT_NO_FATAL_FAILURE(PlayThrough());
    EXPECT_EQ(fightHashes_, hashes);
    const std::map<std::string, std::string> again = DecodedSaves();
    ASSERT_EQ(again.size(), saves.size());
    for (const auto& [file, text] : saves) {
        SCOPED_TRACE(file);
        ASSERT_EQ(again.count(file), 1u);
        EXPECT_EQ(again.at(file), text);
    }
}

}  // namespace
}  // namespace quillfen::test
