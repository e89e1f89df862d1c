// What the run's and the lobby's screens say about what is kept, in the game started as the program starts it,
// every action through the pointer and every claim read from the screens: the Explore leave question on the map
// and in a fight's shop phase (where the shop phase and the stage's income are undone), a Call Up's question in
// an Explore run, the slot a role's panel offers to buy, the lobby's Endless card of a run that waits, the
// waiting overlay over the lobby's cards, the cloud's first upload, the empty board's question for one benched
// role, and the newcomer's help after the run's last fight.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RoundPay.h"
#include "battle/world/RunResource.h"
#include "battle/world/RunStats.h"
#include "app/GameModeFlow.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "explore/map/ExploreMapNode.h"
#include "support/LayoutCheck.h"
#include "support/PointerDriver.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/equipment/EquipmentSlotItem.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/TraderUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WaittingUI.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/CloudSaveUI.h"
#include "ui/home/SettingUI.h"
#include "ui/framework/LoadUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/widgets/CommonCurrencyBar.h"
#include "config/BattleItemType.h"
#include "config/NewerRewardCfg.h"
#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/TextLanguage.h"
#include "core/ConfigTables.h"
#include "explore/map/ExploreMapGraph.h"
#include "explore/map/ExploreMapSystem.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/home/NewerRewardUI.h"

namespace quillfen::test {
namespace {

class RunScreensSayWhatIsKeptTest : public GameThroughTest {
protected:
    // The leave question the settings' lobby button asks, read and cancelled.
    std::string LeaveQuestion(engine::Button* settingsButton) {
        Tap(settingsButton, 0.5);
        auto* settings = Screen<SettingUI>();
        EXPECT_NE(settings, nullptr) << logs_.Errors();
        if (!settings) return {};
        Tap(settings->returnLobbyButton.Get(), 0.5);
        auto* question = Screen<CommonDialogUI>();
        EXPECT_NE(question, nullptr) << logs_.Errors();
        if (!question) return {};
        const std::string text = question->contentTxt->GetText();
        Tap(question->cancelBtn.Get(), 0.5);
        return text;
    }
    static engine::Vector2 CardOf(const GridCell& keep) {
        engine::Node* card = keep.GetRole() ? keep.GetRole()->GetCardObject().Get() : nullptr;
        return PointerDriver::CenterOf(card ? *card : keep.GetHandler()->GetNode());
    }
    // The first offer the run can buy, bought with its buy button.
    void BuyAnOffer() {
        for (std::size_t i = 0; i < Screen<ShopUI>()->SlotCount(); ++i) {
            auto* offer = dynamic_cast<ShopItem*>(Screen<ShopUI>()->Slot(i));
            if (offer && offer->buyBtn->GetNode().ActiveInHierarchy()) {
                ASSERT_NO_FATAL_FAILURE(Tap(offer->buyBtn.Get(), 0.8));
                return;
            }
        }
    }
};

TEST_F(RunScreensSayWhatIsKeptTest, AnExploreFightsShopPhaseSaysWhatLeavingUndoesAndWhenACallUpComesAgain) {
    ASSERT_NO_FATAL_FAILURE(IntoTheFirstChapter());
    auto* map = Screen<ExploreMapUI>();
    // On the map nothing is lost: the run goes on from there.
    EXPECT_EQ(LeaveQuestion(map->settingBtn.Get()), Localization::GetText(SettingUI::MapReturnLobbyKey));

    ExploreMapNodeItem* fight = nullptr;
    for (ExploreMapNodeItem* item : PlaythroughDriver::Shown<ExploreMapNodeItem>(&map->GetNode())) {
        if (item->Node()->GetDepth() == 0 && item->Node()->GetEventType() == ExploreEventTypes::Fight) fight = item;
    }
    if (fight == nullptr) GTEST_SKIP() << "this map opens with no fight";
    ASSERT_NO_FATAL_FAILURE(Tap(fight->iconBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Screen<ShopUI>() && Screen<PlayerStatusUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    // The map stays open behind the shop phase; the question says that this shop phase and the stage's income
    // are undone by leaving, as a resumed run shows.
    ASSERT_TRUE(UIManager::Current().IsOpen(ExploreMapUI::ClassName));
    EXPECT_EQ(LeaveQuestion(Screen<PlayerStatusUI>()->settingBtn.Get()),
              Localization::GetText(SettingUI::ExploreNodeReturnLobbyKey));

    // A role bought, its panel opened from its bench card: the Call Up says when it comes again in this run,
    // which counts stages and fights, not waves; and the role's first closed slot says that it can be bought.
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    BattleRuntime::GetSystem<BattleModeSystem>()->ChangeResource(RunResource::Coin, 20.0f);
    ASSERT_NO_FATAL_FAILURE(BuyAnOffer());
    GridCell* benched = nullptr;
    for (GridCell* cell : board->KeepGridCells())
        if (cell->GetRole() && !benched) benched = cell;
    ASSERT_NE(benched, nullptr) << logs_.Errors();
    driver_->Layout();
    driver_->Pointer().Click(CardOf(*benched));
    ASSERT_TRUE(WaitFor([&] { return Screen<RoleDetailUI>() != nullptr; }, 2.0)) << "the card's tap shows the role";
    AdvanceSeconds(0.5);
    auto* panel = Screen<RoleDetailUI>();
    const int open = benched->GetRole()->GetEquipment().GetSlotCount();
    engine::Node* slots = panel->equipmentSlotParent.Get();
    ASSERT_NE(slots, nullptr);
    ASSERT_LT(static_cast<std::size_t>(open), slots->ChildCount());
    for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
        auto* slot = slots->Child(i)->GetComponent<EquipmentSlotItem>();
        ASSERT_NE(slot, nullptr);
        const bool forSale = static_cast<int>(i) == open;
        EXPECT_EQ(slot->State() == EquipmentSlotItem::SlotState::readyForUnlock, forSale) << i;
        ASSERT_NE(slot->unlockMark.Get(), nullptr) << "slot " << i << " has its mark";
        EXPECT_EQ(slot->unlockMark->ActiveInHierarchy(), forSale) << "slot " << i;
        if (forSale) {
            EXPECT_TRUE(LayoutCheck::DrawnOverIt(*slot->unlockMark.Get()).empty()) << "the mark is in sight";
        }
    }
    ASSERT_NO_FATAL_FAILURE(Tap(panel->callupBtn.Get(), 0.5));
    auto* callUp = Screen<ResourceDialogUI>();
    ASSERT_NE(callUp, nullptr) << logs_.Errors();
    const std::string says = callUp->contentTxt->GetText();
    EXPECT_EQ(says.find("wave"), std::string::npos) << says;
    EXPECT_NE(says.find("fight"), std::string::npos) << says;
}

// At a trader the map's header stays in sight above the trader's panel, and its Settings button opens the
// settings as at any other node: the leave question speaks of the node under way, the give-up question is
// asked, and both declined leave the trader open.
// A node's income at the coin cap: the HUD's income is what the purse will keep, and entering the node tells what
// the cap keeps back, as a sale at the cap tells it; the coins paid are those the cap lets in, as before.
TEST_F(RunScreensSayWhatIsKeptTest, ANodesIncomeAtTheCoinCapSaysWhatTheCapKeepsBack) {
    ASSERT_NO_FATAL_FAILURE(IntoTheFirstChapter());
    auto* map = Screen<ExploreMapUI>();
    auto* mode = dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
    ASSERT_TRUE(map && mode);
    ExploreMapNodeItem* fight = nullptr;
    for (ExploreMapNodeItem* item : PlaythroughDriver::Shown<ExploreMapNodeItem>(&map->GetNode())) {
        if (item->Node()->GetDepth() == 0 && item->Node()->GetEventType() == ExploreEventTypes::Fight) fight = item;
    }
    if (fight == nullptr) GTEST_SKIP() << "this map opens with no fight";
    // Coins two short of what the pay would carry past the cap (the interest counts the coins held).
    int coins = mode->GetRunStats().GetCoin();
    for (int c = 0; c <= 100; ++c) {
        mode->ChangeResource(RunResource::Coin, static_cast<float>(c - mode->GetRunStats().GetCoin()));
        const RoundPay pay = mode->GetRoundPay();
        if (pay.kept == 2) {
            coins = c;
            break;
        }
    }
    ASSERT_EQ(mode->GetRoundPay().kept, 2) << "no purse leaves the cap two coins to keep back";
    const RoundPay pay = mode->GetRoundPay();
    EXPECT_EQ(coins + pay.Total(), 100);
    AdvanceSeconds(0.3);
    ASSERT_NO_FATAL_FAILURE(Tap(fight->iconBtn.Get(), 0.05));
    const std::string told = LocalizedText::Format(ExploreModeSystem::IncomeCapKeptKey,
                                                   {std::to_string(pay.Total()), "100", "2"});
    bool tipped = false;
    for (int frame = 0; frame < 60 && !tipped; ++frame) {
        tipped = TipShown(told);
        AdvanceFrame(1.0 / 60.0);
    }
    EXPECT_TRUE(tipped) << told;
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 100);
    ASSERT_TRUE(WaitFor([&] { return Screen<ShopUI>() && Screen<PlayerStatusUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    // At the cap the next node pays nothing into the purse, and the HUD says so.
    EXPECT_EQ(Screen<PlayerStatusUI>()->incomeTxt->GetText(), "+" + std::to_string(mode->GetRoundPay().Total()));
    EXPECT_EQ(Screen<PlayerStatusUI>()->incomeTxt->GetText(), "+0");
}

TEST_F(RunScreensSayWhatIsKeptTest, TheMapsSettingsOpenAtATraderAndAskTheNodesQuestion) {
    ASSERT_NO_FATAL_FAILURE(IntoTheFirstChapter());
    auto* mode = dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
    auto* map = BattleRuntime::GetSystem<ExploreMapSystem>();
    ASSERT_TRUE(mode && map && mode->GetExploreData());
    // The run stands where a trader is the next step (as a run resumed there would): a way from the map's first
    // layer to a node joined to a trader.
    const ExploreMapGraph& graph = map->GetMap().GetGraph();
    std::map<int, int> cameFrom;
    std::vector<int> layer;
    for (const auto& node : graph.GetNodes()) {
        if (node->GetDepth() == 0) layer.push_back(node->GetIndex());
    }
    int before = -1, traderAt = -1;
    for (std::size_t i = 0; i < layer.size() && traderAt < 0; ++i) {
        const auto* edges = graph.GetNodeEdges(layer[i]);
        for (std::size_t e = 0; edges && e < edges->size() && traderAt < 0; ++e) {
            const int to = (*edges)[e]->GetTo();
            if (graph.GetNode(to)->GetEventType() == ExploreEventTypes::Trader) {
                before = layer[i];
                traderAt = to;
            } else if (!cameFrom.count(to)) {
                cameFrom[to] = layer[i];
                layer.push_back(to);
            }
        }
    }
    ASSERT_GE(traderAt, 0) << "the map has no trader";
    std::vector<std::int32_t> path{before};
    while (cameFrom.count(path.front())) path.insert(path.begin(), cameFrom[path.front()]);
    ExploreData& data = *mode->GetExploreData();
    data.curNode = before;
    data.exploredNodes = path;
    map->Load(data);
    ExploreMapUI::ShowOpenMap();
    AdvanceSeconds(0.5);
    ExploreMapNodeItem* trader = nullptr;
    for (ExploreMapNodeItem* item : PlaythroughDriver::Shown<ExploreMapNodeItem>(&Screen<ExploreMapUI>()->GetNode())) {
        if (item->Node()->GetIndex() == traderAt) trader = item;
    }
    ASSERT_NE(trader, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(trader->iconBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Screen<TraderUI>() != nullptr; }, 5.0)) << logs_.Errors();
    AdvanceSeconds(0.5);

    auto* mapScreen = Screen<ExploreMapUI>();
    ASSERT_NE(mapScreen, nullptr);
    EXPECT_EQ(LeaveQuestion(mapScreen->settingBtn.Get()), Localization::GetText(SettingUI::ExploreNodeReturnLobbyKey));
    EXPECT_NE(Screen<TraderUI>(), nullptr) << "the declined question leaves the trader open";
    ASSERT_NO_FATAL_FAILURE(Tap(mapScreen->settingBtn.Get(), 0.5));
    auto* settings = Screen<SettingUI>();
    ASSERT_NE(settings, nullptr) << "the Settings button opens the settings at a trader";
    ASSERT_NO_FATAL_FAILURE(Tap(settings->restartButton.Get(), 0.5));
    auto* giveUp = Screen<CommonDialogUI>();
    ASSERT_NE(giveUp, nullptr) << "giving the run up asks first";
    ASSERT_NO_FATAL_FAILURE(Tap(giveUp->cancelBtn.Get(), 0.5));
    EXPECT_NE(Screen<TraderUI>(), nullptr);
    EXPECT_EQ(Active(), "Battle");
}

TEST_F(RunScreensSayWhatIsKeptTest, TheWaitingOverlayHidesTheWordsBeneathAndTheFirstUploadClaimsNoCloudSave) {
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    // The waiting overlay over the lobby (the cloud's answers are waited for so): the cards' words beneath it do
    // not show through its "Please wait…".
    UIManager::ShowWaiting(30.0f, {});
    AdvanceSeconds(0.3);
    auto* waiting = Screen<WaittingUI>();
    ASSERT_NE(waiting, nullptr);
    const std::vector<std::string> beneath = LayoutCheck::TextsBeneath(*waiting->waitTxt->NodePtr());
    EXPECT_TRUE(beneath.empty()) << LayoutCheck::Listed(beneath);
    UIManager::HideWaiting();
    AdvanceSeconds(0.3);

    // The cloud's first upload, with no save in the cloud yet, claims none is there.
    auto* bar = PlaythroughDriver::Shown<CommonCurrencyBar>(&start->GetNode()).front();
    ASSERT_NO_FATAL_FAILURE(Tap(bar->cloudBtn.Get(), 0.5));
    auto* cloud = Screen<CloudSaveUI>();
    ASSERT_NE(cloud, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(cloud->saveBtn.Get(), 0.5));
    if (auto* signIn = Screen<CommonDialogUI>()) {
        ASSERT_NO_FATAL_FAILURE(Tap(signIn->onBtn.Get(), 0.5));
        ASSERT_NO_FATAL_FAILURE(Tap(cloud->saveBtn.Get(), 0.5));
    }
    ASSERT_EQ(cloud->ConfirmKind(), CloudConfirmKind::save) << logs_.Errors();
    const std::string warning = cloud->warringText2->GetText();
    EXPECT_EQ(warning.find("The save already in the cloud"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Any save"), std::string::npos) << warning;
}

// The cloud backup's confirm counts down before its OK takes a press: while it counts, the OK is drawn dimmed
// (the toolkit's locked look) and a press on it does nothing; once counted, it is drawn as it is and works.
TEST_F(RunScreensSayWhatIsKeptTest, TheCloudConfirmsCountingOkLooksLockedUntilItTakesAPress) {
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    auto* bar = PlaythroughDriver::Shown<CommonCurrencyBar>(&start->GetNode()).front();
    ASSERT_NO_FATAL_FAILURE(Tap(bar->cloudBtn.Get(), 0.5));
    auto* cloud = Screen<CloudSaveUI>();
    ASSERT_NE(cloud, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(cloud->saveBtn.Get(), 0.1));
    if (auto* signIn = Screen<CommonDialogUI>()) {
        ASSERT_NO_FATAL_FAILURE(Tap(signIn->onBtn.Get(), 0.5));
        ASSERT_NO_FATAL_FAILURE(Tap(cloud->saveBtn.Get(), 0.1));
    }
    ASSERT_EQ(cloud->ConfirmKind(), CloudConfirmKind::save) << logs_.Errors();
    engine::Button* ok = cloud->yesBtn.Get();
    ASSERT_NE(ok, nullptr);
    auto* face = ok->GetNode().GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    // The OK's face as drawn now, against its own colour.
    const auto drawn = [&] {
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.node.Get() == &ok->GetNode()) return std::optional<engine::Color>(item.color);
        }
        return std::optional<engine::Color>();
    };
    ASSERT_FALSE(cloud->timeLeft->GetText().empty()) << "the OK counts down";
    const std::optional<engine::Color> counting = drawn();
    ASSERT_TRUE(counting.has_value()) << "the OK is drawn while it counts";
    EXPECT_LT(counting->r, face->GetColor().r * 0.8f) << "a counting OK looks locked";
    // The pointer presses it as a player would (the driver's tap refuses a locked button).
    driver_->Layout();
    driver_->Pointer().Click(PointerDriver::CenterOf(ok->GetNode()));
    AdvanceSeconds(0.1);
    EXPECT_EQ(cloud->ConfirmKind(), CloudConfirmKind::save) << "a press while it counts does nothing";

    ASSERT_TRUE(WaitFor([&] { return cloud->timeLeft->GetText().empty(); }, 10.0));
    AdvanceSeconds(0.1);
    const std::optional<engine::Color> ready = drawn();
    ASSERT_TRUE(ready.has_value());
    EXPECT_FLOAT_EQ(ready->r, face->GetColor().r) << "a counted OK is drawn as it is";
}

// The default deck is named when the profile is made, in the language of that day: a profile made in Russian or
// Chinese and played in today's language names it in today's on the units screen's deck list, and a name the
// player gave stays as typed.
TEST_F(RunScreensSayWhatIsKeptTest, TheDefaultDecksNameReadsInTodaysLanguage) {
    auto* decks = LobbySystems::Get<DeckSystem>();
    ASSERT_TRUE(decks && !decks->GetDecks().empty());
    const std::int32_t id = decks->GetDecks().front()->deckId;
    const std::string today = Localization::GetText("UI_Deck_Default");
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
             {*Localization::TextOf<TextCfg>("UI_Deck_Default", TextLanguage::russian), today},
             {*Localization::TextOf<TextCfg>("UI_Deck_Default", TextLanguage::cn), today},
             {"My Deck", "My Deck"}}) {
        SCOPED_TRACE(stored);
        decks->RenameDeck(id, stored);
        Tap(Screen<StartUI>()->unitsBtn.Get(), 0.5);
        auto* units = Screen<RoleDeckUI>();
        ASSERT_NE(units, nullptr) << logs_.Errors();
        std::vector<std::string> names;
        for (RoleDeckItem* deck : PlaythroughDriver::Shown<RoleDeckItem>(&units->GetNode())) {
            names.push_back(deck->nameText->GetText());
        }
        EXPECT_EQ(names, std::vector<std::string>{shown});
        ASSERT_NO_FATAL_FAILURE(Tap(units->closeBtn.Get(), 0.5));
    }
}

TEST_F(RunScreensSayWhatIsKeptTest, TheLobbysEndlessCardSaysThatARunWaits) {
    // Nothing saved: the card shows its motto.
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->endlessRunText.Get(), nullptr) << "the Endless card has a line for a run that waits";
    EXPECT_FALSE(start->endlessRunText->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(start->endlessWaveText->GetNode().ActiveInHierarchy());

    // An Endless run begun and left for the lobby: its card says that the run waits, and at which wave.
    ASSERT_NO_FATAL_FAILURE(Tap(start->endlessBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    const int wave = BattleRuntime::GetSystem<BattleModeSystem>()->GetRunStats().GetWave();
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<PlayerStatusUI>()->settingBtn.Get(), 0.5));
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<SettingUI>()->returnLobbyButton.Get(), 0.5));
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<CommonDialogUI>()->onBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Active() != "Battle" && Screen<StartUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    start = Screen<StartUI>();
    ASSERT_TRUE(start->endlessRunText->GetNode().ActiveInHierarchy());
    EXPECT_EQ(start->endlessRunText->GetText(), LocalizedText::Format("UI_Home_EndlessRun", {std::to_string(wave)}));
    EXPECT_FALSE(start->endlessWaveText->GetNode().ActiveInHierarchy()) << "the run's line takes the motto's place";
}

// One role waiting on the bench and none on the board: the Fight question counts it in words that hold for one.
TEST_F(RunScreensSayWhatIsKeptTest, TheEmptyBoardQuestionReadsRightForOneBenchedRole) {
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->endlessBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    ASSERT_NO_FATAL_FAILURE(BuyAnOffer());
    int benched = 0;
    for (GridCell* cell : board->KeepGridCells()) benched += cell->GetRole() ? 1 : 0;
    ASSERT_EQ(benched, 1) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<PlayerStatusUI>()->startFightBtn.Get(), 0.5));
    auto* question = Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr) << "a fight with an empty board is asked about first";
    const std::string says = question->contentTxt->GetText();
    EXPECT_NE(says.find('1'), std::string::npos) << says;
    EXPECT_EQ(says.find("1 benched roles"), std::string::npos) << says;
    ASSERT_NO_FATAL_FAILURE(Tap(question->cancelBtn.Get(), 0.5));
}

// The newcomer's help after the run's last fight (a lost final fight at the map's end, no life left): no round
// follows to play its rewards, so it does not open and its count is kept; the run's result follows at once. Its
// restart goes to the lobby, which does not call the lost run given up.
TEST_F(RunScreensSayWhatIsKeptTest, TheNewcomersHelpDoesNotOpenAfterTheRunsLastFightNorItsRestartSayGivenUp) {
    ASSERT_NO_FATAL_FAILURE(IntoTheFirstChapter());
    auto* mode = dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
    auto* map = BattleRuntime::GetSystem<ExploreMapSystem>();
    auto* help = BattleRuntime::GetSystem<NewbieRewardSystem>();
    ASSERT_TRUE(mode && map && help && mode->GetExploreData());
    ASSERT_TRUE(help->IsEnabled());
    // The run stands one step before the map's end, on a node from which a fight ends the map (as a run resumed
    // there would): the walk takes the first way that leads on.
    const ExploreMapGraph& graph = map->GetMap().GetGraph();
    const auto leadsOn = [&](int index) {
        const auto* edges = graph.GetNodeEdges(index);
        return edges && !edges->empty();
    };
    const auto lastFight = [&](int index) {
        const auto* edges = graph.GetNodeEdges(index);
        if (!edges) return -1;
        for (const auto& edge : *edges) {
            const int to = edge->GetTo();
            if (!leadsOn(to) && graph.GetNode(to)->GetEventType() == ExploreEventTypes::Fight) return to;
        }
        return -1;
    };
    std::vector<std::int32_t> path;
    for (const auto& node : graph.GetNodes()) {
        if (node->GetDepth() == 0 && path.empty()) path.push_back(node->GetIndex());
    }
    ASSERT_FALSE(path.empty());
    while (lastFight(path.back()) < 0) {
        int next = -1;
        for (const auto& edge : *graph.GetNodeEdges(path.back())) {
            if (next < 0 && leadsOn(edge->GetTo())) next = edge->GetTo();
        }
        ASSERT_GE(next, 0) << "no way leads on to a fight at the map's end";
        path.push_back(next);
    }
    const int finalFight = lastFight(path.back());
    ExploreData& data = *mode->GetExploreData();
    data.curNode = path.back();
    data.exploredNodes = path;
    map->Load(data);
    ExploreMapUI::ShowOpenMap();
    // One life left: the final fight, lost with nobody on the board, takes it.
    const int life = mode->GetRunStats().GetHp();
    mode->ChangeResource(RunResource::HP, static_cast<float>(1 - life));
    AdvanceSeconds(0.5);

    ExploreMapNodeItem* last = nullptr;
    for (ExploreMapNodeItem* item : PlaythroughDriver::Shown<ExploreMapNodeItem>(&Screen<ExploreMapUI>()->GetNode())) {
        if (item->Node()->GetIndex() == finalFight) last = item;
    }
    ASSERT_NE(last, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(last->iconBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Screen<ShopUI>() && Screen<PlayerStatusUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<PlayerStatusUI>()->startFightBtn.Get(), 0.3));
    // A question about the empty board, where the game asks one, is answered: fight.
    if (auto* question = Screen<CommonDialogUI>()) {
        ASSERT_NO_FATAL_FAILURE(Tap(question->onBtn.Get(), 0.3));
    }
    const int helped = help->GetHelpTimes();
    bool offered = false;
    ASSERT_TRUE(WaitFor([&] {
        offered = offered || Screen<NewerRewardUI>() != nullptr;
        return offered || Screen<ExploreResultUI>() != nullptr;
    }, 60.0)) << logs_.Errors();
    EXPECT_FALSE(offered) << "the help offers rewards no round can use";
    EXPECT_EQ(help->GetHelpTimes(), helped) << "an unopened help is not counted";
    ASSERT_NE(Screen<ExploreResultUI>(), nullptr);
    EXPECT_FALSE(Screen<ExploreResultUI>()->IsWin()) << "the last life was lost";

    // The lost run's restart goes to the lobby, which does not call the run given up: the result said it.
    AdvanceSeconds(1.0);
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<ExploreResultUI>()->restartBtn.Get(), 0.2));
    ASSERT_TRUE(WaitFor([&] { return Active() == "Lobby" && Screen<StartUI>() && !Screen<LoadUI>(); }))
        << logs_.Errors();
    const std::string gaveUp = Localization::GetText(GameModeFlow::kRunGivenUpKey);
    for (int frame = 0; frame < 30; ++frame) {
        const auto* notice = Screen<CommonDialogUI>();
        ASSERT_FALSE(notice && notice->contentTxt->GetText() == gaveUp) << "a lost run is not given up";
        ASSERT_FALSE(TipShown(gaveUp)) << "a lost run is not given up";
        AdvanceFrame(1.0 / 60.0);
    }
}

}  // namespace
}  // namespace quillfen::test
