// What the screens say about the rules, in the game started as the program starts it, every action through
// the pointer and every claim read from the screen: the lobby names the level a chapter needs, the points a
// talent row needs and the account level itself; the store shows the currency each good is paid with and says
// that this build takes no payments; the deck editor shows its tier counts against their minimums. In a run the
// shop's lock says its state, the board's counter is right from the first shop phase, a sale takes a role out
// of the offers' owned counts, drops land on a bench card, on an occupied board cell and on a role's picture
// (the cell under the pointer marked while dragging), and the fight's trim names the role it sent back; the HUD's
// coming pay is what an Endless fight then pays, won or lost. No
// control is dead: the contact screen's community button, the Coins tab's goods and an Explore run's honors
// button each say what they did or why they cannot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/play/BoardPointing.h"
#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/SellGridHandler.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RunResource.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "config/ShopCfg.h"
#include "run/shop/BattleShopSystem.h"
#include "config/TalentCfg.h"
#include "core/BuildFlags.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "battle/world/RunStats.h"
#include "engine/input/Input.h"
#include "explore/map/ExploreMapNode.h"
#include "engine/physics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentSystem.h"
#include "support/PointerDriver.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/explore/ExploreMapUI.h"
#include "app/GameModeFlow.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/LoadUI.h"
#include "ui/home/SettingUI.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/home/NewerRewardUI.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "config/NewerRewardCfg.h"
#include "config/BattleItemType.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HomeText.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckRareItem.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/explore/EndlessResultUI.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/BattleData.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopItem.h"
#include "ui/shop/HomeShopPrices.h"
#include "ui/shop/HomeShopUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/widgets/CommonPlayerLevelBar.h"

namespace quillfen::test {
namespace {

class ScreensTellTheRulesTest : public GameThroughTest {
protected:
    // The endless button of a new profile (one deck) goes straight into the run's shop.
    void IntoARun() {
        ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->endlessBtn.Get(), 0.5));
        ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
        AdvanceSeconds(0.5);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, const std::function<void()>& during = {}) {
        driver_->Drag(from, to, during);
    }
    // Offers bought through their buy buttons until the bench holds `count` roles.
    void BuyUntilBenched(std::size_t count) {
        auto* board = BattleRuntime::GetSystem<BoardSystem>();
        for (int round = 0; round < 4 && Taken(board->KeepGridCells()).size() < count; ++round) {
            for (std::size_t i = 0; i < Screen<ShopUI>()->SlotCount(); ++i) {
                if (Taken(board->KeepGridCells()).size() >= count) break;
                auto* offer = dynamic_cast<ShopItem*>(Screen<ShopUI>()->Slot(i));
                if (!offer || !offer->buyBtn->GetNode().ActiveInHierarchy()) continue;
                ASSERT_NO_FATAL_FAILURE(Tap(offer->buyBtn.Get(), 0.8));
            }
            if (Taken(board->KeepGridCells()).size() < count) Tap(Screen<ShopUI>()->refreshBtn.Get(), 0.5);
        }
        ASSERT_GE(Taken(board->KeepGridCells()).size(), count) << logs_.Errors();
    }
};

TEST_F(ScreensTellTheRulesTest, TheLobbyNamesWhatOpensChaptersAndTalentsAndWhatEachGoodIsPaidWith) {
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_NE(currency, nullptr);
    const int level = currency->GetLevel();

    // The account level stands in the lobby, on the player's panel, whose tap says what it does.
    const auto bars = PlaythroughDriver::Shown<CommonPlayerLevelBar>(&start->GetNode());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front()->levelTxt->GetText(), "Lv." + std::to_string(level));
    EXPECT_FALSE(bars.front()->expTxt->GetText().empty());
    ASSERT_NO_FATAL_FAILURE(Tap(start->playerInfoBtn.Get(), 0.2));
    EXPECT_TRUE(TipShown(HomeText::WithNumber(Localization::GetText("UI_Home_PlayerTip"), level)));

    // A chapter shut by the account level says which level opens it.
    ASSERT_NO_FATAL_FAILURE(Tap(start->exploreBtn.Get(), 0.5));
    auto* chapters = Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << logs_.Errors();
    const ChapterInfoCfg* second = ConfigTables::Get<ChapterInfoCfg>("Chapter_2");
    const ChapterCfg* secondName = ConfigTables::Get<ChapterCfg>("Chapter_2");
    ASSERT_TRUE(second && secondName);
    ASSERT_LT(level, second->unlockLevel);
    ChapterSelectItem* shut = nullptr;
    for (ChapterSelectItem* item : PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get())) {
        if (item->nameTxt->GetText() == Localization::GetText(secondName->name)) shut = item;
    }
    ASSERT_NE(shut, nullptr);
    ASSERT_EQ(shut->State(), ChapterState::Locked);
    EXPECT_EQ(shut->unlockTxt->GetText(), HomeText::WithNumber(Localization::GetText("UI_UnlockLevel"), second->unlockLevel));
    // A development build starts a locked chapter on a tap (the developers' shortcut); a player's build says why not.
    if constexpr (!kDevelopmentBuild) {
        ASSERT_NO_FATAL_FAILURE(Tap(shut->itemBtn.Get(), 0.2));
        EXPECT_TRUE(TipShown(HomeText::WithNumber(Localization::GetText("UI_UnlockInfo_Level"), second->unlockLevel)));
        EXPECT_FALSE(TipShown(Localization::GetText("UI_UnlockInfo")));
    }
    ASSERT_NO_FATAL_FAILURE(Tap(chapters->closeBtn.Get(), 0.5));

    // A talent of a shut row says how many spent points open the row, and how many are spent.
    ASSERT_NO_FATAL_FAILURE(Tap(start->talentsBtn.Get(), 0.5));
    auto* tree = Screen<TalentMainUI>();
    ASSERT_NE(tree, nullptr) << logs_.Errors();
    AdvanceSeconds(0.3);
    TalentItem* locked = nullptr;
    for (TalentItem* item : PlaythroughDriver::Shown<TalentItem>(&tree->GetNode())) {
        if (!locked && item->Cfg() && item->IsLocked()) locked = item;
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(locked->GetNode(), 0.5));
    auto* popup = Screen<TalentUpgradeUI>();
    ASSERT_NE(popup, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(popup->upgradeBtn.Get(), 0.2));
    const auto* talents = LobbySystems::Get<TalentSystem>();
    const std::int32_t tier = locked->Cfg()->tier;
    ASSERT_GE(tier, 2);
    const std::string points = std::to_string(GlobalCfg::TalentTierThresholdList()[std::size_t(tier - 1)]);
    EXPECT_TRUE(TipShown(LocalizedText::Format("UI_Talent_LockPoints",
                                              {points, std::to_string(talents->GetSpentTalentPoints())})));
    ASSERT_NO_FATAL_FAILURE(TapBeside());
    ASSERT_NO_FATAL_FAILURE(Tap(tree->returnBtn.Get(), 0.5));

    // The store: a pack paid with gems shows the gem; a good paid with real money shows its price as text, and
    // its Buy says that this build takes no payments (the gems stay).
    ASSERT_NO_FATAL_FAILURE(Tap(start->storeBtn.Get(), 0.5));
    auto* store = Screen<HomeShopUI>();
    ASSERT_NE(store, nullptr) << logs_.Errors();
    const auto packs = PlaythroughDriver::Shown<HomeShopItem>(&store->GetNode());
    ASSERT_FALSE(packs.empty());
    ASSERT_EQ(packs.front()->Good()->currency, CurrencyType::Gold);
    EXPECT_EQ(packs.front()->currencyImg->Sprite().Path(), "Common/icon_gem");
    EXPECT_TRUE(packs.front()->currencyImg->GetNode().ActiveInHierarchy());
    const auto tabColour = [](engine::Toggle* tab) { return tab->GetNode().GetComponent<engine::Image>()->GetColor(); };
    EXPECT_EQ(tabColour(store->cardPackToggle.Get()), HomeShopUI::ActiveTabColor) << "the open tab is marked";
    EXPECT_EQ(tabColour(store->specificToggle.Get()), HomeShopUI::InactiveTabColor);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(store->specificToggle->GetNode(), 0.5));
    EXPECT_EQ(tabColour(store->specificToggle.Get()), HomeShopUI::ActiveTabColor) << "the open tab is marked";
    EXPECT_EQ(tabColour(store->cardPackToggle.Get()), HomeShopUI::InactiveTabColor);
    EXPECT_EQ(tabColour(store->coinToggle.Get()), HomeShopUI::InactiveTabColor);
    HomeShopItem* money = nullptr;
    for (HomeShopItem* item : PlaythroughDriver::Shown<HomeShopItem>(&store->GetNode())) {
        if (!money && item->Good() && item->Good()->currency != CurrencyType::Gold) money = item;
    }
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->priceTxt->GetText(), HomeShopPrice::MoneyText(*money->Good()));
    EXPECT_NE(money->priceTxt->GetText().find('$'), std::string::npos) << "a real-money price names its currency";
    EXPECT_FALSE(money->currencyImg->GetNode().ActiveInHierarchy()) << "no currency picture for real money";
    const int gems = currency->GetGems();
    ASSERT_NO_FATAL_FAILURE(Tap(money->itemBtn.Get(), 0.5));
    auto* confirm = Screen<HomeShopConfirmUI>();
    ASSERT_NE(confirm, nullptr) << logs_.Errors();
    EXPECT_EQ(confirm->priceTxt->GetText(), HomeShopPrice::MoneyText(*money->Good()));
    ASSERT_NO_FATAL_FAILURE(Tap(confirm->confirmBtn.Get(), 0.3));
    EXPECT_TRUE(TipShown(Localization::GetText(HomeShopPrice::NoPaymentsKey)));
    EXPECT_EQ(currency->GetGems(), gems);
    ASSERT_NO_FATAL_FAILURE(Tap(confirm->closeBtn.Get(), 0.5));
    ASSERT_NO_FATAL_FAILURE(Tap(store->closeBtn.Get(), 0.5));

    // The deck editor's tier counts read as minimums: "9 (min 8)".
    ASSERT_NO_FATAL_FAILURE(Tap(start->unitsBtn.Get(), 0.5));
    auto* units = Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr) << logs_.Errors();
    RoleDeckEditGroup* editor = units->deckEditGroup.Get();
    const auto entries = PlaythroughDriver::Shown<RoleDeckItem>(&editor->GetNode());
    ASSERT_FALSE(entries.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(entries.front()->clickBtn.Get(), 0.5));
    auto* decks = LobbySystems::Get<DeckSystem>();
    const auto rows = PlaythroughDriver::Shown<RoleDeckRareItem>(&editor->GetNode());
    ASSERT_FALSE(rows.empty());
    for (RoleDeckRareItem* row : rows) {
        const std::size_t at = static_cast<std::size_t>(row->Rare() - 1);
        const int held = decks->GetTierCounts()[at], least = decks->GetRequiredTierCounts()[at];
        EXPECT_EQ(row->rareText->GetText(),
                  LocalizedText::Format(held < least ? "UI_Deck_RareNumAlert" : "UI_Deck_RareNumText",
                                       {std::to_string(held), std::to_string(least)}))
            << row->Rare();
        EXPECT_EQ(row->rareText->GetText().find(std::to_string(held) + "/"), std::string::npos);
    }
}

TEST_F(ScreensTellTheRulesTest, TheLobbysAndTheRunsButtonsSayWhatTheyDidOrWhyTheyCannot) {
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    // The community page opens outside the game: the tip says so, with its address.
    ASSERT_NO_FATAL_FAILURE(Tap(start->contactBtn.Get(), 0.5));
    auto* contact = Screen<ContactUsUI>();
    ASSERT_NE(contact, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(contact->fbGoBtn.Get(), 0.2));
    EXPECT_TRUE(TipShown(LocalizedText::Format(ContactUsUI::OpeningKey, {std::string(ContactUsUI::CommunityPageUrl())})));
    ASSERT_NO_FATAL_FAILURE(Tap(contact->closeBtn.Get(), 0.5));

    // Every good of the Coins tab (Bag of Coins, Chest of Coins) is paid with real money: its price reads as
    // text and its Buy says that this build takes no payments.
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_NE(currency, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(start->storeBtn.Get(), 0.5));
    auto* store = Screen<HomeShopUI>();
    ASSERT_NE(store, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(store->coinToggle->GetNode(), 0.5));
    const auto goods = PlaythroughDriver::Shown<HomeShopItem>(&store->GetNode());
    ASSERT_FALSE(goods.empty());
    for (HomeShopItem* good : goods) {
        ASSERT_NE(good->Good(), nullptr);
        SCOPED_TRACE(good->Good()->id);
        EXPECT_NE(good->Good()->currency, CurrencyType::Gold);
        EXPECT_EQ(good->priceTxt->GetText(), HomeShopPrice::MoneyText(*good->Good()));
        const int gems = currency->GetGems();
        ASSERT_NO_FATAL_FAILURE(Tap(good->itemBtn.Get(), 0.5));
        auto* confirm = Screen<HomeShopConfirmUI>();
        ASSERT_NE(confirm, nullptr) << logs_.Errors();
        ASSERT_NO_FATAL_FAILURE(Tap(confirm->confirmBtn.Get(), 0.3));
        EXPECT_TRUE(TipShown(Localization::GetText(HomeShopPrice::NoPaymentsKey)));
        EXPECT_EQ(currency->GetGems(), gems);
        ASSERT_NO_FATAL_FAILURE(Tap(confirm->closeBtn.Get(), 0.5));
    }
    ASSERT_NO_FATAL_FAILURE(Tap(store->closeBtn.Get(), 0.5));

    // An Explore run grants honors through its events: in its first fight, before any, the HUD's honors button
    // tips where they come from and opens no empty list.
    ASSERT_NO_FATAL_FAILURE(IntoTheFirstChapter());
    ExploreMapNodeItem* fight = nullptr;
    for (ExploreMapNodeItem* item : PlaythroughDriver::Shown<ExploreMapNodeItem>(&Screen<ExploreMapUI>()->GetNode())) {
        if (item->Node()->GetDepth() == 0 && item->Node()->GetEventType() == ExploreEventTypes::Fight) fight = item;
    }
    if (fight == nullptr) GTEST_SKIP() << "this map opens with no fight";
    ASSERT_NO_FATAL_FAILURE(Tap(fight->iconBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Screen<ShopUI>() && Screen<PlayerStatusUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_NE(status->honorInfoGroup.Get(), nullptr);
    auto* honors = status->honorInfoGroup->GetComponent<HonorInfoGroup>();
    ASSERT_NE(honors, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(honors->honorBtn.Get(), 0.2));
    EXPECT_TRUE(TipShown(Localization::GetText(HonorInfoGroup::NoneKey)));
    EXPECT_FALSE(honors->honorList->ActiveSelf());

    // Giving the Explore run up goes to the lobby, which says that the run ended in a notice that stays until
    // the player has read it: a toast, gone 1.5 s after the lobby is let in (a quarter of it under the loading
    // screen's fade), went by unread.
    ASSERT_NO_FATAL_FAILURE(Tap(status->settingBtn.Get(), 0.5));
    auto* settings = Screen<SettingUI>();
    ASSERT_NE(settings, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(settings->restartButton.Get(), 0.5));
    auto* question = Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(question->onBtn.Get(), 0.2));
    ASSERT_TRUE(WaitFor([&] { return Active() == "Lobby" && Screen<StartUI>() && !Screen<LoadUI>(); }))
        << logs_.Errors();
    AdvanceSeconds(2.0);
    const std::string gaveUp = Localization::GetText(GameModeFlow::kRunGivenUpKey);
    auto* notice = Screen<CommonDialogUI>();
    ASSERT_NE(notice, nullptr) << "the lobby still says the run was given up once the player looks";
    EXPECT_EQ(notice->contentTxt->GetText(), gaveUp);
    EXPECT_FALSE(TipShown(gaveUp)) << "told once";
    ASSERT_NO_FATAL_FAILURE(Tap(notice->onBtn.Get(), 0.5));
    EXPECT_EQ(Screen<CommonDialogUI>(), nullptr);
    EXPECT_NE(Screen<StartUI>(), nullptr);
}

TEST_F(ScreensTellTheRulesTest, TheShopAndTheBoardSayWhatTheyDoAndDropsLandWhereTheyAreAimed) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* shop = Screen<ShopUI>();
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    ASSERT_TRUE(shop && board && mode);

    // The lock says its state, and changes with a tap.
    EXPECT_EQ(shop->lockTxt->GetText(), Localization::GetText(ShopUI::UnlockedKey));
    ASSERT_NO_FATAL_FAILURE(Tap(shop->lockBtn.Get(), 0.2));
    EXPECT_EQ(shop->lockTxt->GetText(), Localization::GetText(ShopUI::LockedKey));
    ASSERT_NO_FATAL_FAILURE(Tap(shop->lockBtn.Get(), 0.2));
    EXPECT_EQ(shop->lockTxt->GetText(), Localization::GetText(ShopUI::UnlockedKey));

    // The board's counter is right from the first shop phase.
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    const RunStats& stats = mode->GetRunStats();
    const int room = stats.GetPopulation() + stats.GetTempPopulation();
    EXPECT_EQ(infos.front()->curTxt->GetText(), "0");
    EXPECT_EQ(infos.front()->maxTxt->GetText(), std::to_string(room));

    // Enough coins for a bench of roles (what the debug panel's coins button gives).
    mode->ChangeResource(RunResource::Coin, 60.0f);
    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(4));

    // A bench card dropped on another bench card: the two roles change places.
    std::vector<GridCell*> benched = Taken(board->KeepGridCells());
    GridCell* a = benched[0];
    GridCell* b = benched[1];
    const std::shared_ptr<RoleEntity> first = a->GetRole(), second = b->GetRole();
    ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*a), CardOf(*b)));
    EXPECT_EQ(a->GetRole(), second) << logs_.Errors();
    EXPECT_EQ(b->GetRole(), first);

    // A bench card onto a free board cell, the cell marked while the card is over it.
    driver_->Layout();
    GridCell* target = FreeCellInSight(*board);
    ASSERT_NE(target, nullptr);
    bool marked = false;
    ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*b), CellOf(*target), [&] {
        const engine::Node* hover = target->GetHandler()->GetNode(0);
        marked = hover && hover->ActiveSelf();
    }));
    EXPECT_TRUE(marked) << "the cell under the dragged card is lit";
    ASSERT_EQ(target->GetRole(), first) << logs_.Errors();

    // Another bench card dropped on the occupied cell: the two change places.
    GridCell* c = Taken(board->KeepGridCells()).front();
    const std::shared_ptr<RoleEntity> third = c->GetRole();
    ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*c), CellOf(*target)));
    EXPECT_EQ(target->GetRole(), third) << logs_.Errors();
    EXPECT_EQ(c->GetRole(), first) << "the displaced role takes the card's bench cell";

    // A bench card dropped on the upper part of a role's picture, which stands over the cells behind it,
    // lands on the role's own cell.
    const engine::Vector3 foot = target->GetHandler()->GetNode().Position();
    const engine::Vector2 picture = OnScreen({foot.x, foot.y + 0.85f, foot.z});
    GridCell* d = Taken(board->KeepGridCells()).front();
    const std::shared_ptr<RoleEntity> fourth = d->GetRole();
    ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*d), picture));
    EXPECT_EQ(target->GetRole(), fourth) << logs_.Errors();

    // A sale: the offers of the sold role no longer count its copy.
    GridCell* sold = Taken(board->KeepGridCells()).front();
    const std::string soldClass = sold->GetRole()->GetCfg().className.str();
    const int owned = board->CountPlayerRoles()[soldClass];
    SellGridHandler* sell = infos.front()->sellGroup.Get();
    ASSERT_NE(sell, nullptr);
    // The sell area shows once the drag has begun: the hand goes there after it.
    driver_->Layout();
    const engine::Vector2 from = CardOf(*sold);
    driver_->Pointer().Press(from);
    for (int i = 1; i <= 3; ++i) {
        driver_->Pointer().Move(from + engine::Vector2{0.0f, 8.0f * static_cast<float>(i)});
        AdvanceFrame(1.0 / 60.0);
    }
    ASSERT_TRUE(sell->GetNode().ActiveInHierarchy()) << "the sell area shows while a role is dragged";
    driver_->Layout();
    const engine::Vector2 area = PointerDriver::CenterOf(sell->GetNode());
    for (int i = 1; i <= 6; ++i) {
        driver_->Pointer().Move(engine::Vector2::Lerp(from, area, static_cast<float>(i) / 6.0f));
        AdvanceFrame(1.0 / 60.0);
    }
    driver_->Pointer().Release(area);
    AdvanceSeconds(0.8);
    ASSERT_EQ(board->CountPlayerRoles()[soldClass], owned - 1) << logs_.Errors();
    for (std::size_t i = 0; i < shop->SlotCount(); ++i) {
        auto* offer = dynamic_cast<ShopItem*>(shop->Slot(i));
        if (!offer || !offer->GetRoleCfg() || offer->GetRoleCfg()->className.str() != soldClass) continue;
        const int now = owned - 1;
        EXPECT_EQ(offer->ownedGroup.Get()->ActiveSelf(), now >= 1);
        if (now >= 1) {
            EXPECT_EQ(offer->numOwnedTxt->GetText(), Localization::GetText("UI_Onwed") + std::to_string(now));
        }
    }

    // More roles on the board than its room: the fight sends one back, and says which.
    for (int tries = 0; tries < 8 && static_cast<int>(Taken(board->PlayerGridCells()).size()) <= room; ++tries) {
        const std::vector<GridCell*> bench = Taken(board->KeepGridCells());
        GridCell* free = FreeCellInSight(*board);
        if (bench.empty() || !free) break;
        ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*bench.front()), CellOf(*free)));
    }
    ASSERT_GT(static_cast<int>(Taken(board->PlayerGridCells()).size()), room) << logs_.Errors();
    const std::shared_ptr<RoleEntity> backFirst = Taken(board->PlayerGridCells()).front()->GetRole();
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<PlayerStatusUI>()->startFightBtn.Get(), 0.2));
    ASSERT_TRUE(WaitFor([&] {
        return TipShown(LocalizedText::Format("UI_BoardTrimmed", {Localization::GetText(backFirst->GetCfg().name),
                                                                 std::to_string(room)}));
    }, 5.0)) << logs_.Errors();
    EXPECT_NE(GridCell::Of(*backFirst), nullptr);
    EXPECT_EQ(static_cast<int>(Taken(board->PlayerGridCells()).size()), room);
}

TEST_F(ScreensTellTheRulesTest, AnEmptyBoardAsksBeforeTheFightAndAnOverFullBoardShowsWhatStandsAndWhoGoesBack) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_TRUE(board && mode && status);
    mode->ChangeResource(RunResource::Coin, 60.0f);
    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(4));
    const int benched = static_cast<int>(Taken(board->KeepGridCells()).size());
    ASSERT_TRUE(Taken(board->PlayerGridCells()).empty());

    // Roles on the bench and none on the board: Fight asks first, and a cancel keeps the shop phase and the life.
    const int life = mode->GetRunStats().GetHp();
    ASSERT_NO_FATAL_FAILURE(Tap(status->startFightBtn.Get(), 0.5));
    auto* question = Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr) << "a fight with an empty board is asked about first";
    EXPECT_EQ(question->contentTxt->GetText(),
              LocalizedText::Format(PlayerStatusUI::EmptyBoardKey, {std::to_string(benched)}));
    ASSERT_NO_FATAL_FAILURE(Tap(question->cancelBtn.Get(), 0.5));
    EXPECT_EQ(Screen<CommonDialogUI>(), nullptr);
    AdvanceSeconds(1.0);
    EXPECT_TRUE(status->startFightBtn->GetNode().ActiveInHierarchy()) << "still the shop phase";
    EXPECT_EQ(mode->GetRunStats().GetHp(), life);

    // More roles on the board than its room: both counters show what stands, in the warning colour, and a tip
    // names who the fight's trim will send back, before the fight.
    const RunStats& stats = mode->GetRunStats();
    const int room = stats.GetPopulation() + stats.GetTempPopulation();
    for (int tries = 0; tries < 8 && static_cast<int>(Taken(board->PlayerGridCells()).size()) <= room; ++tries) {
        const std::vector<GridCell*> bench = Taken(board->KeepGridCells());
        GridCell* free = FreeCellInSight(*board);
        if (bench.empty() || !free) break;
        ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*bench.front()), CellOf(*free)));
    }
    const std::vector<GridCell*> standing = Taken(board->PlayerGridCells());
    ASSERT_EQ(static_cast<int>(standing.size()), room + 1) << logs_.Errors();
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos.front()->curTxt->GetText(), std::to_string(room + 1));
    EXPECT_EQ(infos.front()->maxTxt->GetText(), std::to_string(room));
    EXPECT_EQ(infos.front()->curTxt->GetColor(), BattleGroundInfo::OverCapColor);
    EXPECT_EQ(status->chessNumTxt->GetText(), std::to_string(room + 1) + "/" + std::to_string(room));
    EXPECT_EQ(status->chessNumTxt->GetColor(), PlayerStatusUI::OverRoomColor);
    // The trim takes the first occupied cell's role.
    const std::shared_ptr<RoleEntity> goesBack = standing.front()->GetRole();
    EXPECT_TRUE(TipShown(LocalizedText::Format(BattleGroundInfo::OverRoomKey,
                                               {Localization::GetText(goesBack->GetCfg().name), std::to_string(room)})))
        << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(status->startFightBtn.Get(), 0.2));
    EXPECT_EQ(Screen<CommonDialogUI>(), nullptr) << "a fight with roles on the board is not asked about";
    ASSERT_TRUE(WaitFor([&] { return GridCell::Of(*goesBack) && !standing.front()->GetRole(); }, 5.0))
        << "the role named went back";
}

TEST_F(ScreensTellTheRulesTest, TheNewcomerHelpSaysWhatRoleItGaveAndWhereAndTheCountersCountIt) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* help = BattleRuntime::GetSystem<NewbieRewardSystem>();
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_TRUE(board && help && status);
    ASSERT_TRUE(help->IsEnabled()) << "a new player's run is helped";
    // Fights with no role at all, asked about first and fought anyway, are lost at once: four in a row bring
    // the help.
    for (int fight = 0; fight < 2 * NewbieRewardSystem::HelpLosingStreak && !Screen<NewerRewardUI>(); ++fight) {
        ASSERT_TRUE(WaitFor([&] { return status->startFightBtn->GetNode().ActiveInHierarchy(); }, 20.0))
            << logs_.Errors();
        ASSERT_NO_FATAL_FAILURE(Tap(status->startFightBtn.Get(), 0.2));
        auto* question = Screen<CommonDialogUI>();
        ASSERT_NE(question, nullptr) << "a fight with no role at all is asked about first";
        ASSERT_NO_FATAL_FAILURE(Tap(question->onBtn.Get(), 0.2));
        ASSERT_TRUE(WaitFor([&] { return Screen<FightRewardsUI>() || Screen<NewerRewardUI>(); }, 60.0))
            << logs_.Errors();
        if (auto* rewards = Screen<FightRewardsUI>()) {
            AdvanceSeconds(0.5);
            engine::Node* mask = rewards->GetNode().Find(FightRewardsUI::MaskPath);
            ASSERT_NE(mask, nullptr);
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(*mask, 1.0));
            ASSERT_TRUE(WaitFor([&] { return !Screen<FightRewardsUI>(); }, 5.0)) << logs_.Errors();
        }
    }
    auto* offer = Screen<NewerRewardUI>();
    ASSERT_NE(offer, nullptr) << "four fights lost in a row bring the newcomer's help";
    std::string given;
    for (const NewerRewardCfg* row : help->GetRewardRows()) {
        if (row && row->type == BattleItemType::Role) given = Localization::GetText(ConfigTables::Get<RoleCfg>(row->rewardId)->name);
    }
    ASSERT_FALSE(given.empty()) << "the help gives a role";
    AdvanceSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Tap(offer->button.Get(), 0.3));
    // The board was empty: the help put its role there, and says so.
    EXPECT_TRUE(TipShown(LocalizedText::Format("UI_NewerRoleBoard", {given}))) << logs_.Errors();
    const auto standing = Taken(board->PlayerGridCells());
    ASSERT_EQ(standing.size(), 1u);
    // The HUD's counter counts it at once, before the next round spawns it.
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    const int room = mode->GetRunStats().GetPopulation() + mode->GetRunStats().GetTempPopulation();
    EXPECT_EQ(status->chessNumTxt->GetText(), "1/" + std::to_string(room));
    // The next shop phase's counters count the role standing on its cell.
    ASSERT_TRUE(WaitFor([&] {
        if (auto* rewards = Screen<FightRewardsUI>()) {
            if (engine::Node* mask = rewards->GetNode().Find(FightRewardsUI::MaskPath)) driver_->Tap(*mask, 1.0);
        }
        return status->startFightBtn->GetNode().ActiveInHierarchy();
    }, 20.0)) << logs_.Errors();
    AdvanceSeconds(0.5);
    EXPECT_EQ(status->chessNumTxt->GetText(), "1/" + std::to_string(room));
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos.front()->curTxt->GetText(), "1");
}

// The coins each fight's pay gives (the last coin gain of a fight's rewards is its pay).
std::vector<int>& CoinGains() {
    static std::vector<int> gains;
    return gains;
}
void NoteCoinGain(int coins) { CoinGains().push_back(coins); }

TEST_F(ScreensTellTheRulesTest, TheHudsComingPayIsWhatAWonAndALostEndlessFightPay) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_TRUE(board && mode && status && status->incomeIfLostTxt.Get());
    const EventSubscription gains = EventCenter::Instance().Subscribe(RunEventKeys::CoinGained, &NoteCoinGain);
    mode->ChangeResource(RunResource::Coin, 40.0f);
    bool sawWin = false;
    bool sawLoss = false;
    for (int fight = 0; fight < 8 && !(sawWin && sawLoss); ++fight) {
        SCOPED_TRACE("fight " + std::to_string(fight + 1));
        // The first fight is fought with an empty board (lost at once); the others with the board filled.
        if (fight > 0) {
            if (mode->CanAfford(GlobalCfg::BuyExpCost + 6)) {
                ASSERT_NO_FATAL_FAILURE(Tap(status->addExpBtn.Get(), 0.3));
            }
            const RunStats& stats = mode->GetRunStats();
            const auto room = static_cast<std::size_t>(stats.GetPopulation() + stats.GetTempPopulation());
            for (int tries = 0; tries < 8 && Taken(board->PlayerGridCells()).size() < room; ++tries) {
                if (Taken(board->KeepGridCells()).empty()) {
                    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(1));
                }
                GridCell* free = FreeCellInSight(*board);
                if (!free) break;
                ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*Taken(board->KeepGridCells()).front()), CellOf(*free)));
            }
        }
        AdvanceSeconds(0.3);
        // What the HUD says the fight will pay, read as the player reads it at the Fight press.
        const std::string onWin = status->incomeTxt->GetText();
        const bool lossShown = status->incomeIfLostTxt->GetNode().ActiveInHierarchy();
        const std::string onLoss = status->incomeIfLostTxt->GetText();
        CoinGains().clear();
        ASSERT_NO_FATAL_FAILURE(Tap(status->startFightBtn.Get(), 0.5));
        if (auto* question = Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(Tap(question->onBtn.Get(), 0.5));
        }
        ASSERT_TRUE(WaitFor([&] { return Screen<FightRewardsUI>() || Screen<EndlessResultUI>(); }, 300.0))
            << logs_.Errors();
        // The run's last fight pays nothing: the result comes instead.
        if (!Screen<FightRewardsUI>()) break;
        ASSERT_FALSE(CoinGains().empty()) << "a fight below the coin cap pays";
        const int paid = CoinGains().back();
        const bool won = mode->GetBattleData()->LastWin;
        (won ? sawWin : sawLoss) = true;
        if (won || !lossShown) {
            EXPECT_EQ(onWin, "+" + std::to_string(paid)) << (won ? "won" : "lost, the same pay");
        } else {
            EXPECT_EQ(onLoss, LocalizedText::Format(PlayerStatusUI::IncomeIfLostKey, {std::to_string(paid)}));
        }
        engine::Node* mask = Screen<FightRewardsUI>()->GetNode().Find(FightRewardsUI::MaskPath);
        ASSERT_NE(mask, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(*mask, 1.0));
        ASSERT_TRUE(WaitFor(
            [&] { return !Screen<FightRewardsUI>() && status->startFightBtn->GetNode().ActiveInHierarchy(); }))
            << logs_.Errors();
    }
    EXPECT_TRUE(sawWin && sawLoss) << "a won and a lost fight were played";
}

// At the coin cap a sale pays less than its price: the sell area says what the cap keeps back while the role is
// dragged over it, before the drop, and the role panel's sell question says it too.
TEST_F(ScreensTellTheRulesTest, ASaleAtTheCoinCapSaysWhatTheCapKeepsBackBeforeTheCoinsAreLost) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    auto* shopSystem = BattleRuntime::GetSystem<BattleShopSystem>();
    ASSERT_TRUE(board && mode && shopSystem);
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    BattleGroundInfo& ground = *infos.front();
    mode->ChangeResource(RunResource::Coin, 60.0f);
    ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(2));
    ASSERT_GE(Taken(board->KeepGridCells()).size(), 2u) << logs_.Errors();

    // Below the cap the area invites the drop, as ever.
    const auto dragOverTheArea = [&](GridCell& from, bool drop) {
        driver_->Layout();
        const engine::Vector2 start = CardOf(from);
        driver_->Pointer().Press(start);
        for (int i = 1; i <= 3; ++i) {
            driver_->Pointer().Move(start + engine::Vector2{0.0f, 8.0f * static_cast<float>(i)});
            AdvanceFrame(1.0 / 60.0);
        }
        driver_->Layout();
        const engine::Vector2 area = PointerDriver::CenterOf(ground.sellGroup->GetNode());
        for (int i = 1; i <= 6; ++i) {
            driver_->Pointer().Move(engine::Vector2::Lerp(start, area, static_cast<float>(i) / 6.0f));
            AdvanceFrame(1.0 / 60.0);
        }
        const std::string said = ground.sellTxt->GetText();
        driver_->Pointer().Release(drop ? area : start);
        AdvanceSeconds(0.8);
        return said;
    };
    mode->GetRunStats().SetGold(10);
    EXPECT_EQ(dragOverTheArea(*Taken(board->KeepGridCells()).front(), false),
              Localization::GetText(BattleGroundInfo::SellAreaKey));

    // At 100 coins the whole price is kept back, and said so over the area before the drop.
    mode->ChangeResource(RunResource::Coin, 100.0f);
    ASSERT_EQ(mode->GetRunStats().GetCoin(), GlobalCfg::MaxCoin);
    GridCell* sold = Taken(board->KeepGridCells()).front();
    const int price = shopSystem->GetSellPrice(*sold->GetRole());
    const std::string kept = LocalizedText::Format(BattleGroundInfo::SellCapKeptKey,
                                                   {std::to_string(GlobalCfg::MaxCoin), std::to_string(price)});
    const std::size_t benched = Taken(board->KeepGridCells()).size();
    EXPECT_EQ(dragOverTheArea(*sold, true), kept);
    EXPECT_EQ(Taken(board->KeepGridCells()).size(), benched - 1) << "the role was sold" << logs_.Errors();
    EXPECT_EQ(mode->GetRunStats().GetCoin(), GlobalCfg::MaxCoin);

    // Two coins below the cap a sale of 3 or more keeps back all but two.
    mode->GetRunStats().SetGold(GlobalCfg::MaxCoin - 2);
    EXPECT_EQ(BattleGroundInfo::SaleCapKept(GlobalCfg::MaxCoin - 2, 5), 3);
    EXPECT_EQ(BattleGroundInfo::SaleCapKept(GlobalCfg::MaxCoin - 2, 2), 0);

    // The role panel's sale asks first, and at the cap says what is kept back.
    mode->ChangeResource(RunResource::Coin, 100.0f);
    GridCell* other = Taken(board->KeepGridCells()).front();
    const int otherPrice = shopSystem->GetSellPrice(*other->GetRole());
    driver_->Layout();
    driver_->Pointer().Click(CardOf(*other));
    ASSERT_TRUE(WaitFor([&] { return Screen<RoleDetailUI>() != nullptr; }, 2.0)) << "the card's tap shows the role";
    AdvanceSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<RoleDetailUI>()->sellBtn.Get(), 0.5));
    auto* question = Screen<CommonDialogUI>();
    ASSERT_NE(question, nullptr) << logs_.Errors();
    const std::string asked = question->contentTxt->GetText();
    EXPECT_NE(asked.find(LocalizedText::Format(BattleGroundInfo::SellCapKeptKey, {std::to_string(GlobalCfg::MaxCoin),
                                                                                 std::to_string(otherPrice)})),
              std::string::npos)
        << asked;
    // The question names what the sale pays.
    EXPECT_NE(asked.find(LocalizedText::Format(RoleDetailUI::SellPriceKey, {std::to_string(otherPrice)})),
              std::string::npos)
        << asked;
    ASSERT_NO_FATAL_FAILURE(Tap(question->closeBtn.Get(), 0.5));
}

// While the fight's rewards are shown over the HUD, its won and lost counts read the fight just played, and its
// board count the room of the level it shows; in the shop phase the count is the board's own counter's.
TEST_F(ScreensTellTheRulesTest, TheHudsCountsReadTheFightJustPlayedWhileItsRewardsAreShown) {
    ASSERT_NO_FATAL_FAILURE(IntoARun());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    auto* mode = BattleRuntime::GetSystem<BattleModeSystem>();
    auto* world = BattleRuntime::GetSystem<BattleWorld>();
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_TRUE(board && mode && world && status);
    const auto infos = PlaythroughDriver::Shown<BattleGroundInfo>(UIManager::Current().CanvasRoot());
    ASSERT_EQ(infos.size(), 1u);
    mode->ChangeResource(RunResource::Coin, 40.0f);
    const auto boardNow = [&] {
        const BattleWorld::BoardRoom room = world->GetBoardRoom();
        return std::to_string(room.standing) + "/" + std::to_string(room.room);
    };
    int levelsGained = 0;
    for (int fight = 0; fight < 3; ++fight) {
        SCOPED_TRACE("fight " + std::to_string(fight + 1));
        // The first fight with an empty board (lost at once); then a role placed for each.
        if (fight > 0) {
            if (Taken(board->KeepGridCells()).empty()) {
                ASSERT_NO_FATAL_FAILURE(BuyUntilBenched(1));
            }
            GridCell* free = FreeCellInSight(*board);
            if (free && !Taken(board->KeepGridCells()).empty()) {
                ASSERT_NO_FATAL_FAILURE(Drag(CardOf(*Taken(board->KeepGridCells()).front()), CellOf(*free)));
            }
        }
        AdvanceSeconds(0.3);
        EXPECT_EQ(status->chessNumTxt->GetText(), boardNow()) << "the shop phase";
        EXPECT_EQ(status->chessNumTxt->GetText(),
                  infos.front()->curTxt->GetText() + "/" + infos.front()->maxTxt->GetText());
        const std::string levelBefore = status->levelTxt->GetText();
        const std::string boardBefore = status->chessNumTxt->GetText();
        ASSERT_NO_FATAL_FAILURE(Tap(status->startFightBtn.Get(), 0.5));
        if (auto* question = Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(Tap(question->onBtn.Get(), 0.5));
        }
        ASSERT_TRUE(WaitFor([&] { return Screen<FightRewardsUI>() || Screen<EndlessResultUI>(); }, 300.0))
            << logs_.Errors();
        if (!Screen<FightRewardsUI>()) break;
        AdvanceSeconds(0.5);
        const RunStats& stats = mode->GetRunStats();
        EXPECT_EQ(status->lossNumTxt->GetText(), std::to_string(stats.GetAllLoseCount()));
        EXPECT_EQ(status->winNumTxt->GetText(), std::to_string(stats.GetAllWinCount()));
        // A level among the rewards raises the board's room only once its experience has landed on the HUD:
        // until then the count reads the room of the level the HUD shows.
        if (status->levelTxt->GetText() == levelBefore) {
            EXPECT_EQ(status->chessNumTxt->GetText(), boardBefore) << "the rewards, at " << levelBefore;
        } else {
            EXPECT_EQ(status->chessNumTxt->GetText(), boardNow()) << "the rewards";
        }
        levelsGained += status->levelTxt->GetText() == levelBefore && boardBefore != boardNow() ? 1 : 0;
        engine::Node* mask = Screen<FightRewardsUI>()->GetNode().Find(FightRewardsUI::MaskPath);
        ASSERT_NE(mask, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(*mask, 1.0));
        ASSERT_TRUE(WaitFor(
            [&] { return !Screen<FightRewardsUI>() && status->startFightBtn->GetNode().ActiveInHierarchy(); }))
            << logs_.Errors();
        AdvanceSeconds(0.3);
        EXPECT_EQ(status->chessNumTxt->GetText(), boardNow()) << "the next shop phase";
        EXPECT_EQ(status->chessNumTxt->GetText(),
                  infos.front()->curTxt->GetText() + "/" + infos.front()->maxTxt->GetText());
    }
    EXPECT_GT(levelsGained, 0) << "a fight's rewards raised the level, and with it the board's room";
}

}  // namespace
}  // namespace quillfen::test
