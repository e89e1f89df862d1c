#include "app/play/Playthrough.h"

#include "app/play/LobbyPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleScene.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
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
#include "battle/world/RunStats.h"
#include "config/RoleCfg.h"
#include "core/DateTime.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Random.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Text.h"
#include "explore/map/ExploreMap.h"
#include "explore/map/ExploreMapGraph.h"
#include "explore/map/ExploreMapNode.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/map/ExploreRecordSystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/DeckSystem.h"
#include "support/LayoutCheck.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/widgets/LifeBarInfo.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentBagShopGroup.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/equipment/EquipmentTipUI.h"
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
#include "ui/framework/CommonDialogUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/home/RewardLevelTxt.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/TraderItem.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen::test {

bool DrawnFrame::HasKey(std::string_view key) const {
    return HasText(Localization::GetText(key));
}

namespace {

constexpr std::int32_t kSeed = 20261230;
constexpr std::int64_t kStartTicks = 639000000000000000LL;

int Occupied(const std::vector<GridCell*>& cells) {
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](GridCell* cell) { return cell->GetRole() != nullptr; }));
}

ExploreMapUI* Map(PlaythroughDriver& driver) {
    return driver.Screen<ExploreMapUI>();
}

std::vector<ExploreMapNodeItem*> NodeItems(PlaythroughDriver& driver) {
    ExploreMapUI* map = Map(driver);
    return map ? PlaythroughDriver::Shown<ExploreMapNodeItem>(&map->mapContent->GetNode())
               : std::vector<ExploreMapNodeItem*>{};
}

ExploreMapNodeItem* ItemOf(PlaythroughDriver& driver, int index) {
    for (ExploreMapNodeItem* item : NodeItems(driver)) {
        if (item->Node()->GetIndex() == index) return item;
    }
    return nullptr;
}

bool RunOver(PlaythroughDriver& driver) {
    return driver.Screen<ExploreResultUI>() || driver.Screen<EndlessResultUI>();
}

// A screen point of a free player cell that the pointer really reaches there (nothing drawn over it), or none.
std::optional<engine::Vector2> FreeCellInSight(BoardSystem& board) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    for (GridCell* cell : board.PlayerGridCells()) {
        if (cell->GetRole()) continue;
        const engine::Vector3 p = camera->WorldToScreenPoint(cell->GetHandler()->GetNode().Position());
        engine::PointerEventData probe(engine::Input::kMousePointerId);
        probe.position = {p.x, p.y};
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Current()->RaycastAll(probe, hits);
        if (!hits.empty() && hits.front().GetNode() == &cell->GetHandler()->GetNode()) {
            return engine::Vector2{p.x, p.y};
        }
    }
    return std::nullopt;
}

// The HUD's board count ("on the board/the run's room") says no more roles go onto the board.
bool BoardFull(const PlayerStatusUI& status) {
    const std::string shown = status.chessNumTxt->GetText();
    const std::size_t slash = shown.find('/');
    if (slash == std::string::npos) return false;
    return std::atoi(shown.substr(0, slash).c_str()) >= std::atoi(shown.substr(slash + 1).c_str());
}

// The topmost node the pointer reaches at the node's centre.
const engine::Node* TopNode(const engine::Node& node) {
    engine::Canvas::UpdateCanvases();
    engine::PointerEventData probe(engine::Input::kMousePointerId);
    probe.position = PointerDriver::CenterOf(node);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Current()->RaycastAll(probe, hits);
    return hits.empty() ? nullptr : hits.front().GetNode();
}
std::string TopNodeAt(const engine::Node& node) {
    const engine::Node* top = TopNode(node);
    return top ? top->Name() : std::string("nothing");
}

}  // namespace

Playthrough::Playthrough(PlaythroughHost& host) : host_(host), keptScreen_(engine::ScreenSize::Get()) {
    // The canvases and the battle camera see one display: the headless engine reports its screen to the
    // camera but leaves the UI's display size at its own default, so a point the camera shows on the
    // board would land elsewhere among the screens (the window backend reports both).
    if (const engine::Engine* engine = engine::Engine::TryCurrent()) {
        const engine::PixelExtent screen = engine->Screen();
        engine::ScreenSize::Set(static_cast<float>(screen.width), static_cast<float>(screen.height));
        engine::Canvas::UpdateCanvases();
    }
    FixClocks(true);
    engine::SharedRandom::Get().Seed(kSeed);
    driver_ = std::make_unique<PlaythroughDriver>(host_);
    host_.AdvanceSeconds(0.5);
    lobbyBefore_ = LobbyProfile();
}

Playthrough::~Playthrough() {
    FixClocks(false);
    engine::ScreenSize::Set(keptScreen_.x, keptScreen_.y);
}

void Playthrough::FixClocks(bool fixed) {
    wallClock_.reset();
    if (fixed) wallClock_ = std::make_unique<ScopedWallClock>([this] { return DateTime::FromTicks(NextTicks()); });
}

std::int64_t Playthrough::NextTicks() {
    return kStartTicks + (ticks_++) * DateTime::TicksPerSecond;
}

// Frames of the host's waiting length until the condition holds (false when it never did).
template <class Pred>
bool Playthrough::WaitFor(Pred pred, double seconds) {
    const double frame = host_.WaitFrameSeconds();
    for (double t = 0; t < seconds; t += frame) {
        if (pred()) return true;
        host_.AdvanceFrame(frame);
    }
    return pred();
}

std::string Playthrough::OpenScreens() {
    std::string open;
    for (const char* name : {"ShopUI", "RoundResultUI", "FightRewardsUI", "BattleResultUI", "ExploreResultUI",
                             "ExploreMapUI", "FightStartUI", "DialogUI", "TraderUI", "CommonDialogUI", "PlayerStatusUI",
                             "RoleDetailUI", "EndlessResultUI", "NewerRewardUI"}) {
        if (driver_->IsOpen(name)) open += std::string(" ") + name;
    }
    if (BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>()) {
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
    if (ExploreMapUI* map = Map(*driver_)) {
        open += map->GetNode().ActiveInHierarchy() ? " map-shown" : " map-hidden";
        if (!map->TakesMoves()) open += " map-moving";
    }
    return open;
}

// The explore map screen stays open through a fight, hidden: shown again, it takes the next move.
bool Playthrough::MapShown() {
    ExploreMapUI* map = Map(*driver_);
    if (!map || !map->TakesMoves() || !map->GetNode().ActiveInHierarchy()) return false;
    const auto items = NodeItems(*driver_);
    return !items.empty();
}

std::optional<DrawnFrame> Playthrough::Look(const std::string& name) {
    const float width = engine::ScreenSize::Width(), height = engine::ScreenSize::Height();
    for (std::string& fault : LayoutCheck::Faults(name, width, height)) layoutFaults_.push_back(std::move(fault));
    // Every text the window shows reads at least as large as the floor at 960 x 540 (scaled with the window).
    for (std::string& fault : LayoutCheck::SmallTextsShown(name, width, height)) {
        layoutFaults_.push_back(std::move(fault));
    }
    return host_.Look(name);
}

// A screen over the explore map stands beside its header: the run's income, interest, level, life and coins stay
// in sight, nothing of the screen over their words.
void Playthrough::LookAtTheMapHeader(const std::string& name, const engine::Node& over) {
    ExploreMapUI* map = Map(*driver_);
    ASSERT_NE(map, nullptr) << name << " opened without the map";
    engine::Canvas::UpdateCanvases();
    const engine::Node* header = map->GetNode().Find("Frame/Header");
    ASSERT_NE(header, nullptr);
    const auto labels = LayoutCheck::TextBoxes(*header);
    EXPECT_GE(labels.size(), 8u) << name;
    for (std::string& fault : LayoutCheck::Covering(name, over, labels)) layoutFaults_.push_back(std::move(fault));
}

// The bench's cards and their buttons, as the hand stands now (the shop's larger hand or the fight's smaller one),
// are pointer targets a player hits: none smaller than the layout's least target.
void Playthrough::LookAtTheBenchTargets(const std::string& name) {
    UIBase* bench = UIManager::Current().IsOpen(KeepGridsUI::ClassName)
                        ? UIManager::Current().Get(KeepGridsUI::ClassName)
                        : nullptr;
    if (!bench) return;
    engine::Canvas::UpdateCanvases();
    for (std::string& fault : LayoutCheck::SmallTargets(name, bench->GetNode(), engine::ScreenSize::Height())) {
        layoutFaults_.push_back(std::move(fault));
    }
}

// A new player is offered the guide over the start screen; this one declines it.
void Playthrough::DeclineGuideOffer() {
    auto* offer = driver_->Screen<CommonDialogUI>();
    if (!offer) return;
    if (const auto shown = Look("start")) {
        for (const char* key : {"UI_Home_Explore", "UI_Home_Endless", "UI_Home_EndlessWave", "UI_Home_Talents",
                                "UI_Home_Store", "UI_First_Guide_Desc", "UI_First_Guide_No"}) {
            EXPECT_TRUE(shown->HasKey(key)) << key;
        }
        EXPECT_TRUE(shown->sprites.count("Chapter/Chapter_1"));
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->cancelBtn.Get(), 0.5));
    EXPECT_FALSE(driver_->IsOpen(CommonDialogUI::ClassName));
}

// On the deck selection (when the player has other than one deck): the first deck, and start.
void Playthrough::PickDeck() {
    auto* decks = driver_->Screen<DeckSelectUI>();
    if (!decks) return;
    host_.AdvanceSeconds(0.5);
    const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(decks->deckContent.Get());
    ASSERT_FALSE(entries.empty());
    if (decks->SelectedDeckId() < 0) {
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(entries.front()->clickDeckBtn.Get()));
    }
    if (const auto shown = Look("decks")) {
        EXPECT_GT(shown->texts.size(), 1u);
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(decks->startBattleBtn.Get()));
}

// The way a player who reads the map takes: from a first-layer node to the last layer through at least one
// dialog and one trader, with as few fights as may be (the fewest chances to lose the run early).
std::vector<int> Playthrough::PlanPath() {
    const ExploreMapSystem* system = ExploreMapUI::MapSystem();
    if (!system) return {};
    const auto& graph = system->GetMap().GetGraph();
    std::map<int, const ExploreMapNode*> nodes;
    int lastDepth = 0;
    for (ExploreMapNodeItem* item : NodeItems(*driver_)) {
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

// The map as the player sees it before the next move: its header and the node to be entered, named.
void Playthrough::LookAtMap(const std::string& name, int nextIndex) {
    ExploreMapUI* map = Map(*driver_);
    ExploreMapNodeItem* next = ItemOf(*driver_, nextIndex);
    const auto shown = Look(name);
    if (!shown || !map || !next) return;
    EXPECT_TRUE(shown->HasText(next->iconName->GetText())) << next->iconName->GetText();
    EXPECT_TRUE(shown->HasText(map->coinTxt->GetText())) << map->coinTxt->GetText();
    EXPECT_TRUE(shown->HasText(map->hpTxt->GetText())) << map->hpTxt->GetText();
    EXPECT_GE(shown->sprites.size(), 3u);
}

// Taps the node on the map and plays what it holds until the map is shown again (or the run ended).
void Playthrough::EnterNode(int index) {
    ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << host_.Errors() << OpenScreens();
    ExploreMapNodeItem* item = ItemOf(*driver_, index);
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
        host_.AdvanceSeconds(1.0);
    }
    if (visited_.empty()) LookAtMap("explore-map", index);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(item->iconBtn.Get()));
    ASSERT_EQ(ExploreMapUI::MapSystem()->GetCurrentIndex(), index)
        << host_.Errors() << OpenScreens() << " can move " << ExploreMapUI::MapSystem()->CanMoveTo(*item->Node());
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

// The player quits in the middle of the run and starts the game again: the start screen's explore button
// resumes the run from its save, on the same node.
void Playthrough::QuitAndResume() {
    ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << host_.Errors() << OpenScreens();
    // The leave question on the map speaks of the map, not of a shop phase the map does not have; declined.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(Map(*driver_)->settingBtn.Get(), 0.5));
    auto* settings = driver_->Screen<SettingUI>();
    ASSERT_NE(settings, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(settings->returnLobbyButton.Get(), 0.5));
    auto* ask = driver_->Screen<CommonDialogUI>();
    ASSERT_NE(ask, nullptr) << "leaving a run asks first" << OpenScreens();
    EXPECT_EQ(ask->contentTxt->GetText(), Localization::GetText(SettingUI::MapReturnLobbyKey));
    Look("leave-question-on-map");
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(ask->cancelBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return MapShown() && !driver_->Screen<CommonDialogUI>(); })) << OpenScreens();
    const int at = ExploreMapUI::MapSystem()->GetCurrentIndex();
    const std::string coins = Map(*driver_)->coinTxt->GetText();
    const std::string life = Map(*driver_)->hpTxt->GetText();
    driver_.reset();
    FixClocks(false);
    ASSERT_NO_FATAL_FAILURE(host_.Restart());
    ASSERT_EQ(host_.ActiveScene(), "Lobby") << host_.Errors();
    FixClocks(true);
    driver_ = std::make_unique<PlaythroughDriver>(host_);
    host_.AdvanceSeconds(0.5);
    ASSERT_NE(driver_->Screen<StartUI>(), nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(DeclineGuideOffer());
    // The saved run's line reads whole (the layout check of the look fails a cut text).
    ASSERT_NE(driver_->Screen<StartUI>()->exploreRunText.Get(), nullptr);
    EXPECT_TRUE(driver_->Screen<StartUI>()->exploreRunText->GetNode().ActiveInHierarchy());
    driver_->Layout();
    Look("start-with-run");
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->exploreBtn.Get()));
    EXPECT_FALSE(driver_->IsOpen("ChapterSelectUI")) << "the saved run is resumed";
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Battle" && MapShown(); }, 10.0))
        << host_.Errors() << OpenScreens();
    EXPECT_EQ(ExploreMapUI::MapSystem()->GetCurrentIndex(), at);
    host_.AdvanceSeconds(0.5);
    if (const auto shown = Look("explore-map-resumed")) {
        // The run's coins and life as they were when the player quit.
        EXPECT_TRUE(shown->HasText(coins)) << coins;
        EXPECT_TRUE(shown->HasText(life)) << life;
    }
    EXPECT_EQ(Map(*driver_)->coinTxt->GetText(), coins);
    EXPECT_EQ(Map(*driver_)->hpTxt->GetText(), life);
    resumed_ = true;
}

// A round: with `buy`, an offer bought in the shop and every benched role dragged onto the board; then the
// fight started from the HUD, and its rewards collected.
void Playthrough::PlayFight(bool buy) {
    // The map moves the party onto the node before it hides for the fight.
    const auto mapAway = [&] {
        const auto items = NodeItems(*driver_);
        return items.empty();
    };
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<ShopUI>() != nullptr && mapAway(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
    const bool first = fights_++ == 0;
    if (buy) {
        ASSERT_NO_FATAL_FAILURE(BuyAndPlace());
    }
    auto* status = driver_->Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    if (first) {
        if (const auto shown = Look("placed")) {
            EXPECT_TRUE(shown->HasText(status->coinTxt->GetText())) << status->coinTxt->GetText();
            EXPECT_TRUE(shown->HasText(status->hpTxt->GetText())) << status->hpTxt->GetText();
        }
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status->startFightBtn.Get()));
    if (first) {
        ASSERT_NO_FATAL_FAILURE(LookAtTheFight());
    }
    // Won or lost, the rewards come up; the last hit point lost, the result. Lost, the newcomer's help may
    // come first: the player claims it.
    const auto settled = [&] {
        return driver_->Screen<FightRewardsUI>() || RunOver(*driver_) || driver_->Screen<NewerRewardUI>();
    };
    // A frame carries at most one logic step, so a host with long frames gives the fight only part of the
    // wait (the window's 0.1 s frames: a third); the wait leaves room for a long fight of the shipped waves.
    // The round's banner comes first; a lost fight's says the life it cost.
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<RoundResultUI>() || settled(); }, 360.0))
        << host_.Errors() << OpenScreens();
    if (auto* banner = driver_->Screen<RoundResultUI>()) {
        if (first) {
            host_.AdvanceSeconds(0.3);  // faded in
            Look("round-banner");
        }
        const auto* world = BattleRuntime::GetSystem<BattleWorld>();
        ASSERT_NE(world, nullptr);
        const bool lost = banner->loseGroup.Get() && banner->loseGroup->ActiveSelf();
        EXPECT_EQ(lost, world->GetLastLifeLost() > 0);
        if (lost) {
            EXPECT_EQ(banner->lifeLostTxt->GetText(),
                      LocalizedText::Format("UI_RoundLifeLost", {std::to_string(world->GetLastLifeLost())}));
            ++livesLostShown_;
        }
    }
    ASSERT_TRUE(WaitFor(settled, 360.0)) << host_.Errors() << OpenScreens();
    if (auto* help = driver_->Screen<NewerRewardUI>()) {
        host_.AdvanceSeconds(0.5);
        // The title counts the help of this run: the first of the two a run may give, then the second.
        const auto* rewards = BattleRuntime::GetSystem<NewbieRewardSystem>();
        ASSERT_NE(rewards, nullptr);
        ASSERT_LT(rewards->GetHelpTimes(), NewbieRewardSystem::MaxHelpTimes);
        EXPECT_EQ(help->title->GetText(),
                  LocalizedText::Format("UI_Newer_Count", {Localization::GetText("UI_Newer_Title"),
                                                          std::to_string(rewards->GetHelpTimes() + 1),
                                                          std::to_string(NewbieRewardSystem::MaxHelpTimes)}));
        if (helped_ == 0) Look("newcomer-help");
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(help->button.Get(), 0.5));
        // The help places its role by itself, and its tip says which role and where.
        if (helped_ == 0) Look("newcomer-claimed");
        ++helped_;
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<FightRewardsUI>() || RunOver(*driver_); }, 10.0))
            << host_.Errors() << OpenScreens();
    }
    fightHashes_.push_back(RolesHash());
    if (auto* rewards = driver_->Screen<FightRewardsUI>()) {
        if (first) {
            host_.AdvanceSeconds(0.5);
            if (const auto shown = Look("rewards")) {
                EXPECT_TRUE(shown->HasKey("UI_FightRewards"));
                EXPECT_TRUE(shown->HasKey("UI_TapToCollect"));
                EXPECT_GT(rewards->ShownRewards(), 0);
            }
        }
        engine::Node* mask = rewards->GetNode().Find(FightRewardsUI::MaskPath);
        ASSERT_NE(mask, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(*mask, 1.0));
        ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<FightRewardsUI>(); }, 5.0)) << host_.Errors();
    }
}

// A second into the first fight the shop is closed and the battle camera stands at its usual eye: no board
// cell and no life bar of a fighting role lies under the bench, its count or another panel of the HUD.
void Playthrough::LookAtTheFight() {
    // The fight's banner over the HUD as it stands at the fight's start.
    if (WaitFor([&] { return driver_->IsOpen(FightStartUI::ClassName); }, 3.0)) {
        host_.AdvanceSeconds(0.3);
        if (driver_->IsOpen(FightStartUI::ClassName)) Look("fight-banner");
    }
    ASSERT_TRUE(WaitFor([] {
        BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
        return world && world->GetStateMachine().IsInState<RoundFightState>();
    }, 10.0)) << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(1.0);
    Look("fight");
    LookAtTheBenchTargets("fight");
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(board && world && camera);
    if (!world->GetStateMachine().IsInState<RoundFightState>()) return;  // over already: nothing to look at
    EXPECT_EQ(driver_->Screen<ShopUI>(), nullptr);
    const engine::Vector3 eye = camera->GetNode().Position();
    EXPECT_NEAR(eye.y, BattleScene::kEye.y, 1e-3f);
    EXPECT_NEAR(eye.z, BattleScene::kEye.z, 1e-3f);
    driver_->Layout();
    std::vector<engine::Rect> cells;
    for (const auto* side : {&board->PlayerGridCells(), &board->EnemyGridCells()}) {
        for (const GridCell* cell : *side) {
            const engine::Vector3 at = cell->GetHandler()->GetNode().Position();
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const float dx : {-0.47f, 0.47f}) {
                for (const float dz : {-0.47f, 0.47f}) {
                    const engine::Vector3 p = camera->WorldToScreenPoint({at.x + dx, at.y, at.z + dz});
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                }
            }
            cells.push_back(engine::Rect::FromMinMax(lo, hi));
        }
    }
    std::vector<engine::Rect> bars;
    if (auto* info = driver_->Screen<BattleInfoUI>()) {
        for (const LifeBarInfo* bar : PlaythroughDriver::Shown<LifeBarInfo>(&info->GetNode())) {
            const engine::RectTransform* rect = engine::RectTransform::Of(&bar->GetNode());
            if (!rect) continue;
            const auto corners = rect->GetWorldCorners();
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const engine::Vector3& c : corners) {
                lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
                hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
            }
            bars.push_back(engine::Rect::FromMinMax(lo, hi));
        }
    }
    EXPECT_FALSE(bars.empty()) << "the fighting roles show their life bars";
    std::vector<std::string> covered;
    for (const std::string_view screen : {KeepGridsUI::ClassName, PlayerStatusUI::ClassName, PlayerFateUI::ClassName,
                                          EnemyFateUI::ClassName, DamageStatisticUI::ClassName}) {
        UIBase* panel = UIManager::Current().IsOpen(screen) ? UIManager::Current().Get(screen) : nullptr;
        if (!panel) continue;
        for (const auto* kept : {&cells, &bars}) {
            for (std::string& fault : LayoutCheck::Covering("fight", panel->GetNode(), *kept)) {
                covered.push_back(std::move(fault));
            }
        }
    }
    std::string all;
    for (const std::string& fault : covered) all += "\n  " + fault;
    EXPECT_TRUE(covered.empty()) << covered.size() << " HUD parts over the fight:" << all;
}

// The shop and the bench: an offer the run can pay bought, then every benched role dragged onto a free cell
// of the board that the pointer reaches.
void Playthrough::BuyAndPlace() {
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    auto* status = driver_->Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    const std::string coins = status->coinTxt->GetText();
    ShopUI* shop = driver_->Screen<ShopUI>();
    ASSERT_NE(shop, nullptr);
    bool bought = false;
    for (std::size_t i = 0; i < shop->SlotCount() && !bought; ++i) {
        auto* offer = dynamic_cast<ShopItem*>(shop->Slot(i));
        // The price the run can pay is drawn in its own colour.
        if (!offer || !offer->buyBtn.Get() || !offer->buyBtn->GetNode().ActiveInHierarchy() ||
            !offer->buyBtn->Interactable() || offer->coinTxt->GetColor() != UiFormat::RunPriceColor(true)) {
            continue;
        }
        if (fights_ == 1) {
            if (const auto shown = Look("shop")) {
                EXPECT_TRUE(shown->HasText(offer->nameTxt->GetText())) << offer->nameTxt->GetText();
                EXPECT_TRUE(shown->HasText(offer->coinTxt->GetText())) << offer->coinTxt->GetText();
                EXPECT_GE(shown->sprites.size(), 5u);
            }
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->buyBtn.Get()));
        bought = true;
    }
    // Paid for (the role lands on the bench, or merges with its copies). A run short of coins buys nothing
    // this round and fights with the roles it has.
    if (bought) {
        ASSERT_TRUE(WaitFor([&] { return status->coinTxt->GetText() != coins; }, 3.0))
            << "nothing bought " << host_.Errors();
        host_.AdvanceSeconds(0.5);  // the bench makes room for the new card
    }
    if (fights_ == 1) {
        Look("bench");
        LookAtTheBenchTargets("bench");
    }
    for (GridCell* keep : board->KeepGridCells()) {
        if (!keep->GetRole()) continue;
        if (BoardFull(*status)) break;
        driver_->Layout();
        const auto at = FreeCellInSight(*board);
        if (!at) break;
        const int onBoard = Occupied(board->PlayerGridCells());
        const engine::Vector2 from = PointerDriver::CenterOf(keep->GetHandler()->GetNode());
        // The hand moves over frames, as a player's does.
        driver_->Pointer().Press(from);
        for (int i = 1; i <= 6; ++i) {
            driver_->Pointer().Move(engine::Vector2::Lerp(from, *at, static_cast<float>(i) / 6.0f));
            host_.AdvanceFrame(1.0 / 60.0);
        }
        driver_->Pointer().Release(*at);
        ASSERT_TRUE(WaitFor([&] { return Occupied(board->PlayerGridCells()) > onBoard; }, 3.0))
            << "not placed " << host_.Errors() << OpenScreens() << " from " << from.x << "," << from.y << " on "
            << TopNodeAt(keep->GetHandler()->GetNode()) << " to " << at->x << "," << at->y;
        EXPECT_EQ(keep->GetRole(), nullptr) << "the bench cell is empty again";
    }
    ASSERT_GT(Occupied(board->PlayerGridCells()), 0);
    if (fights_ == 1) {
        ASSERT_NO_FATAL_FAILURE(DragAlongTheNearRow(*board));
    }
    host_.AdvanceSeconds(0.5);
}

// With the shop open the battle camera stands at its shop eye; a placed role dragged by the pointer reaches
// every free cell of the near row, nothing drawn over it, and is dragged back to where it stood. The drags
// start at once, while the card of the last role placed may still fly to its cell.
void Playthrough::DragAlongTheNearRow(BoardSystem& board) {
    ASSERT_NE(driver_->Screen<ShopUI>(), nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 eye = camera->GetNode().Position();
    EXPECT_NEAR(eye.y, BattleScene::kShopEye.y, 1e-3f);
    EXPECT_NEAR(eye.z, BattleScene::kShopEye.z, 1e-3f);
    const std::vector<GridCell*>& cells = board.PlayerGridCells();
    GridCell* home = nullptr;
    float nearZ = 1e9f;
    for (GridCell* cell : cells) {
        nearZ = std::min(nearZ, cell->GetHandler()->GetNode().Position().z);
        if (!home && cell->GetRole()) home = cell;
    }
    ASSERT_NE(home, nullptr);
    const std::shared_ptr<RoleEntity> role = home->GetRole();
    const auto pointAt = [camera](GridCell* cell) {
        const engine::Vector3 p = camera->WorldToScreenPoint(cell->GetHandler()->GetNode().Position());
        return engine::Vector2{p.x, p.y};
    };
    std::string lastDrop;
    const auto dragTo = [&](GridCell* from, GridCell* to) {
        driver_->Layout();
        const engine::Vector2 a = pointAt(from), b = pointAt(to);
        driver_->Pointer().Press(a);
        for (int i = 1; i <= 6; ++i) {
            driver_->Pointer().Move(engine::Vector2::Lerp(a, b, static_cast<float>(i) / 6.0f));
            host_.AdvanceFrame(1.0 / 60.0);
        }
        {
            engine::PointerEventData probe(engine::Input::kMousePointerId);
            probe.position = b;
            std::vector<engine::RaycastResult> hits;
            engine::EventSystem::Current()->RaycastAll(probe, hits);
            lastDrop.clear();
            for (const auto& hit : hits) lastDrop += " " + (hit.GetNode() ? hit.GetNode()->Path() : std::string("?"));
        }
        driver_->Pointer().Release(b);
        return WaitFor([&] { return to->GetRole() == role; }, 3.0);
    };
    GridCell* at = home;
    int reached = 0;
    for (GridCell* cell : cells) {
        if (cell->GetHandler()->GetNode().Position().z > nearZ + 0.01f) continue;
        if (cell == at || (cell->GetRole() && cell->GetRole() != role)) continue;
        ASSERT_TRUE(dragTo(at, cell)) << "the role did not reach near-row cell " << cell->GetIndex() << " at "
                                      << pointAt(cell).x << "," << pointAt(cell).y << "; the pointer's hits there:"
                                      << lastDrop << host_.Errors();
        at = cell;
        ++reached;
    }
    EXPECT_GE(reached, 4) << "most of the near row was free to try";
    if (at != home) {
        ASSERT_TRUE(dragTo(at, home)) << "the role did not come back";
    }
}

std::uint64_t Playthrough::RolesHash() {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    mix(static_cast<std::uint32_t>(engine::SharedRandom::Get().StateHash()));
    BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>();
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
void Playthrough::PlayDialog() {
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<DialogUI>() != nullptr; }, 5.0)) << host_.Errors();
    host_.AdvanceSeconds(0.5);
    DialogUI* dialog = driver_->Screen<DialogUI>();
    const auto choices = PlaythroughDriver::Shown<engine::Button>(dialog->choiceContent.Get());
    ASSERT_FALSE(choices.empty());
    LookAtTheMapHeader("dialog", dialog->GetNode());
    if (const auto shown = Look("dialog")) {
        EXPECT_TRUE(shown->HasText(dialog->titleTxt->GetText())) << dialog->titleTxt->GetText();
        EXPECT_TRUE(shown->HasText(dialog->desTxt->GetText())) << dialog->desTxt->GetText();
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(choices.front(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<DialogResultUI>() != nullptr; }, 5.0)) << host_.Errors();
    host_.AdvanceSeconds(0.5);
    DialogResultUI* result = driver_->Screen<DialogResultUI>();
    // The screen is looked at as it opens, before a tapped candidate's tip lies over it.
    LookAtTheMapHeader("dialog-result", result->GetNode());
    if (const auto shown = Look("dialog-result")) {
        EXPECT_TRUE(shown->HasText(result->titleTxt->GetText())) << result->titleTxt->GetText();
    }
    // A pick asks for its candidates tapped, in their order, until it is complete.
    if (auto* pick = dynamic_cast<SelectionGroupBase*>(result->ResultGroup()); pick && pick->list.Get()) {
        for (std::size_t i = 0; i < pick->list->ChildCount() && !pick->IsResultGroupHandled(); ++i) {
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(*pick->list->Child(i), 0.3));
        }
    }
    // A tapped candidate shows its tip over the screen; the one press on the finish closes the tip and finishes.
    const bool tipShown = driver_->IsOpen(EquipmentTipUI::ClassName);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(result->finishBtn.Get(), 0.5));
    if (tipShown) {
        EXPECT_FALSE(driver_->IsOpen(EquipmentTipUI::ClassName));
    }
    ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<DialogResultUI>(); }, 5.0))
        << host_.Errors() << OpenScreens() << " under the finish: " << TopNodeAt(result->finishBtn->GetNode());
}

// The first good the run can pay, then the finish.
void Playthrough::PlayTrader() {
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<TraderUI>() != nullptr; }, 5.0)) << host_.Errors();
    host_.AdvanceSeconds(0.5);
    TraderUI* trader = driver_->Screen<TraderUI>();
    for (const auto& slot : trader->items) {
        TraderItem* item = slot.Get();
        if (!item || !item->buyBtn.Get() || !item->buyBtn->GetNode().ActiveInHierarchy() ||
            !item->buyBtn->Interactable()) {
            continue;
        }
        LookAtTheMapHeader("trader", trader->GetNode());
        if (const auto shown = Look("trader")) {
            EXPECT_TRUE(shown->HasText(trader->titleTxt->GetText())) << trader->titleTxt->GetText();
            EXPECT_TRUE(shown->HasText(item->priceTxt->GetText())) << item->priceTxt->GetText();
            EXPECT_GE(shown->sprites.size(), 3u);
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(item->buyBtn.Get(), 0.5));
        break;
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(trader->finishBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return !driver_->Screen<TraderUI>(); }, 5.0)) << host_.Errors();
}

// A run's result: its rewards as the screen shows them (and `more`, a text of its own), then its lobby button
// back to the start screen.
void Playthrough::LeaveResult(RunResultScreen& result, const std::string& name, const engine::Text* more) {
    if (const auto shown = Look(name)) {
        for (const engine::Text* text :
             std::initializer_list<const engine::Text*>{result.gemTxt.Get(), result.expTxt.Get(), more}) {
            if (text) {
                EXPECT_TRUE(shown->HasText(text->GetText())) << text->GetText();
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(result.backToLobbyBtn.Get()));
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Lobby" && driver_->Screen<StartUI>(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
}

void Playthrough::PlayThrough() {
    auto* start = driver_->Screen<StartUI>();
    ASSERT_NE(start, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(DeclineGuideOffer());

    // The chapters, the first one's card, the deck: the run opens on its map.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(start->exploreBtn.Get()));
    auto* chapters = driver_->Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << host_.Errors();
    host_.AdvanceSeconds(0.5);
    const auto cards = PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get());
    ASSERT_FALSE(cards.empty());
    if (const auto shown = Look("chapters")) {
        EXPECT_TRUE(shown->HasText(cards.front()->nameTxt->GetText())) << cards.front()->nameTxt->GetText();
        EXPECT_TRUE(shown->sprites.count("Chapter/Chapter_1"));
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(cards.front()->itemBtn.Get()));
    ASSERT_NO_FATAL_FAILURE(PickDeck());
    EXPECT_FALSE(driver_->IsOpen("StartUI"));
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Battle" && MapShown(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
    const std::vector<int> path = PlanPath();
    ASSERT_FALSE(path.empty()) << "no way over the map through a fight, a dialog and a trader";
    const auto seen = [&](ExploreEventTypes kind) {
        return std::find(visited_.begin(), visited_.end(), kind) != visited_.end();
    };
    for (std::size_t step = 0; step < path.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_NO_FATAL_FAILURE(EnterNode(path[step]));
        // Once a dialog and a trader are behind the player, the game is quit.
        if (!resumed_ && step + 1 < path.size() && seen(ExploreEventTypes::Dialog) && seen(ExploreEventTypes::Trader)) {
            ASSERT_NO_FATAL_FAILURE(QuitAndResume());
        }
    }
    EXPECT_TRUE(resumed_);

    // The map's end: the result, its rewards paid into the profile when the player goes back to the lobby.
    ASSERT_TRUE(WaitFor([&] { return driver_->Screen<ExploreResultUI>() != nullptr; }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(4.0);  // its entrance
    auto* record = BattleRuntime::GetSystem<ExploreRecordSystem>();
    ASSERT_NE(record, nullptr);
    const int gemReward = record->GetGemReward();
    const int expReward = record->GetExpReward();
    const auto drops = record->GetDroppedRoleCards();
    EXPECT_GT(gemReward, 0);
    EXPECT_GT(expReward, 0);
    // The chapter's first condition is reaching the last fight, which the run did.
    {
        auto* result = driver_->Screen<ExploreResultUI>();
        ASSERT_FALSE(result->rewardLevelTxts.empty());
        auto* line = result->rewardLevelTxts.front().Get();
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->text.Get(), nullptr);
        EXPECT_EQ(line->text->GetText(), Localization::GetText("UI_ExploreRewardCondition_1"));
        // A run with life left is won at the map's end; its banner says whether the final fight was won too. A
        // final fight lost on the last life loses the run (no newcomer's help follows the last round).
        auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
        ASSERT_TRUE(mode && mode->GetBattleData());
        ASSERT_NE(result->titleTxt.Get(), nullptr);
        if (result->IsWin()) {
            EXPECT_EQ(result->titleTxt->GetText(),
                      Localization::GetText(mode->GetBattleData()->LastWin ? ExploreResultUI::WonFinalKey
                                                                           : ExploreResultUI::ClearedKey));
        }
    }
    ASSERT_NO_FATAL_FAILURE(LeaveResult(*driver_->Screen<ExploreResultUI>(), "explore-result"));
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
    EXPECT_EQ(ReadSavedPlayer(host_.DataFolder()).gem, LobbyProfile().gem);
    EXPECT_FALSE(std::filesystem::exists(SaveFileManager::Instance().PathOf<ExploreData>()));
    Look("lobby");

    // An Endless run: a role bought and placed in the first round, then fight after fight until it is lost.
    ASSERT_EQ(ModeSaves().GameData().endlessBestLevel, 0);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->endlessBtn.Get()));
    ASSERT_NO_FATAL_FAILURE(PickDeck());
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Battle" && driver_->Screen<ShopUI>(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
    if (const auto shown = Look("endless-shop")) {
        auto* status = driver_->Screen<PlayerStatusUI>();
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(shown->HasText(status->waveTxt->GetText())) << status->waveTxt->GetText();
        EXPECT_TRUE(shown->HasText(status->hpTxt->GetText())) << status->hpTxt->GetText();
    }
    int rounds = 0;
    for (; rounds < 60 && !RunOver(*driver_); ++rounds) {
        SCOPED_TRACE("endless round " + std::to_string(rounds));
        ASSERT_NO_FATAL_FAILURE(PlayFight(rounds == 0));
    }
    auto* endless = driver_->Screen<EndlessResultUI>();
    ASSERT_NE(endless, nullptr) << "still playing after " << rounds << " rounds" << OpenScreens();
    host_.AdvanceSeconds(4.0);  // its entrance
    const int best = ModeSaves().GameData().endlessBestLevel;
    EXPECT_GT(best, 0);
    // An endless run ends lost: its title says "Run over" with the waves, never a victory.
    EXPECT_EQ(endless->titleTxt->GetText(),
              LocalizedText::Format("UI_EndlessResult_Title", {endless->waveTxt->GetText()}));
    EXPECT_GT(livesLostShown_, 0) << "the fight that ended the run showed the life it cost";
    ASSERT_NO_FATAL_FAILURE(LeaveResult(*endless, "endless-result", endless->waveTxt.Get()));
    EXPECT_EQ(ModeSaves().GameData().endlessBestLevel, best);
    EXPECT_FALSE(std::filesystem::exists(SaveFileManager::Instance().PathOf<EndlessData>()));
    Look("lobby-again");

    // The lobby between runs: talents, the store and a card pack, the settings, the cloud save, the units screen
    // and the deck editor. After every fight, so the fights stay as they were.
    LobbyPlay lobby(host_, *driver_);
    ASSERT_NO_FATAL_FAILURE(lobby.PlayAll());
    ASSERT_NO_FATAL_FAILURE(LookAtEquipmentAndLeave());
}

// One more Endless run on the edited deck (the only one, so it starts at once): a role bought and placed, the
// HUD's equipment button opens the bag and the roles' equipment list; then the settings give the run up back to
// the lobby. No fight is played, so the fights' hashes stay as they were.
void Playthrough::LookAtEquipmentAndLeave() {
    auto* decks = LobbySystems::Get<DeckSystem>();
    ASSERT_NE(decks, nullptr);
    ASSERT_FALSE(decks->GetDecks().empty());
    const std::int32_t edited = decks->GetDecks().front()->deckId;
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->endlessBtn.Get()));
    ASSERT_NO_FATAL_FAILURE(PickDeck());
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Battle" && driver_->Screen<ShopUI>(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
    EXPECT_EQ(decks->GetEndlessLastDeckId(), edited);
    // A role bought and placed, so the roles' equipment list has one to list.
    ASSERT_NO_FATAL_FAILURE(BuyAndPlace());
    auto* status = driver_->Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status->equipmentsBtn.Get(), 0.5));
    auto* bag = driver_->Screen<EquipmentBagUI>();
    auto* roles = driver_->Screen<EquipRoleUI>();
    ASSERT_NE(bag, nullptr) << host_.Errors();
    ASSERT_NE(roles, nullptr) << host_.Errors();
    host_.AdvanceSeconds(0.5);  // the roles' list fades in
    LobbyPlay checks(host_, *driver_);
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&roles->GetNode()), std::vector<std::string>{});
    // One row per role the player has, on the board and on the bench.
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    const int owned = Occupied(board->PlayerGridCells()) + Occupied(board->KeepGridCells());
    EXPECT_GT(owned, 0);
    EXPECT_EQ(roles->UsedRows(), owned);
    ASSERT_NO_FATAL_FAILURE(checks.CheckScreen(&bag->GetNode(), "equipment", 5));
    // A new run's bag holds nothing, and says so.
    ASSERT_NE(bag->emptyTip.Get(), nullptr);
    EXPECT_TRUE(bag->emptyTip->ActiveInHierarchy());
    // An offer's icon opens the equipment tip over the screens; a tap beside it closes it (and reaches what
    // lies there: here nothing).
    auto* offers = bag->equipmentBagShopGroup.Get();
    ASSERT_NE(offers, nullptr);
    ASSERT_FALSE(offers->shops.empty());
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(offers->shops[0]->iconBtn.Get(), 0.5));
    auto* tip = driver_->Screen<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr) << host_.Errors();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&tip->GetNode()), std::vector<std::string>{});
    host_.Look("equipment-tip");
    driver_->Layout();
    driver_->Pointer().Click({4.0f, 4.0f});
    host_.AdvanceSeconds(0.5);
    EXPECT_FALSE(driver_->IsOpen(EquipmentTipUI::ClassName));
    // The offer bought into the bag, and the bag's item pressed: its detail opens beside it and the item is
    // marked where it stands.
    // The coins of a few rounds pay it.
    EquipmentBagShopItem* offer = offers->shops[0].Get();
    ASSERT_NE(offer, nullptr);
    RunStats* stats = equipment_parts::Stats();
    ASSERT_NE(stats, nullptr);
    const int price = std::atoi(offer->costTxt->GetText().c_str());
    ASSERT_GT(price, 0) << offer->costTxt->GetText();
    if (stats->GetCoin() < price) stats->SetGold(price);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->buyBtn.Get(), 0.5));
    driver_->Layout();
    const auto items = PlaythroughDriver::Shown<ItemView>(bag->bagList.Get());
    ASSERT_FALSE(items.empty()) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(items.front()->GetNode(), 0.5));
    auto* detail = driver_->Screen<EquipmentDetailUI>();
    ASSERT_NE(detail, nullptr) << host_.Errors();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&detail->GetNode()), std::vector<std::string>{});
    host_.Look("equipment-detail");
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(detail->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_->IsOpen(EquipmentDetailUI::ClassName));
    // The bag's close takes the roles' list with it (the list has no close of its own).
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(bag->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_->IsOpen(EquipmentBagUI::ClassName));
    EXPECT_FALSE(driver_->IsOpen(EquipRoleUI::ClassName));
    // The settings during a run: back to the lobby.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status->settingBtn.Get(), 0.5));
    auto* settings = driver_->Screen<SettingUI>();
    ASSERT_NE(settings, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(checks.CheckScreen(&settings->GetNode(), "run-settings", 2));
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(settings->returnLobbyButton.Get(), 0.5));
    // The question says that this shop phase is not kept (the run resumes from before the fight).
    auto* ask = driver_->Screen<CommonDialogUI>();
    ASSERT_NE(ask, nullptr) << "leaving a run asks first" << OpenScreens();
    EXPECT_EQ(ask->contentTxt->GetText(), Localization::GetText(SettingUI::ReturnLobbyKey));
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(ask->onBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return host_.ActiveScene() == "Lobby" && driver_->Screen<StartUI>(); }, 10.0))
        << host_.Errors() << OpenScreens();
    host_.AdvanceSeconds(0.5);
}

}  // namespace quillfen::test
