// The battle screens of the round one by one, on a running battle scene with
// the real systems: the rewards screen's collection and its close from
// outside, the card flights on the logic steps, the drag arrow's round
// changes, the bench row, the role counter and sell price, the shop's
// refresh and lock, and the banners' timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/KeepGridHandler.h"
#include "battle/board/SellGridHandler.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundWaitState.h"
#include "battle/world/RunEventKeys.h"
#include "core/EventIds.h"
#include "engine/tween/TweenManager.h"
#include "support/EventRecorder.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UIArrow.h"

namespace quillfen::test {
namespace {

// The rewards that reach the HUD, as "landed <type> <count>", and (with the
// coins) the run coins they pay, as "gain <amount>".
void LogRewards(EventLog& log, bool coins) {
    // The type is logged as its enum number, so a coin reward of 3 reads "landed 1 3".
    log.Add(FightRewardsUI::RewardLanded, [](const BattleItemType& type, const int& count) {
        return "landed " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count);
    });
    if (coins) log.Add(EventIds::CoinsGained, "gain");
}

class BattleScreensTest : public BattleScreensFixture {
protected:
    // Tests start in the waiting round with the shop screen closed. Those that need an offer call
    // the shop system directly, and the one about the shop screen opens it again itself. A failed
    // assertion here also keeps gtest from running the test body.
    void SetUp() override {
        BattleScreensFixture::SetUp();
        StartBattle();
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        UIManager::Close<ShopUI>();
        Step();
    }
    // Round completions: each one starts the next endless round, which asks for a new round banner.
    int Completions() const { return static_cast<int>(std::count(banners.begin(), banners.end(), "new round")) - 1; }
    // The frame after Show comes before the lookup, so callers get a screen that has lived through
    // one update. They check the pointer against null before they use it.
    FightRewardsUI* ShowRewards(const std::vector<BattleItemEntry>& rewards) {
        FightRewardsUI::Show(rewards);
        Step();
        return UIManager::Get<FightRewardsUI>();
    }
    // The i-th reward view still shown, from the left.
    static engine::Node* View(FightRewardsUI& screen, std::size_t i) {
        // The list is built anew on each call because collected views drop out of it: index 0 is
        // then the next view to the right. Views already marked destroyed can still be found under
        // the grid, so they are filtered out.
        std::vector<engine::Node*> views;
        for (ItemView* view : screen.grid->GetComponentsInChildren<ItemView>()) {
            if (!view->GetNode().IsDestroyed()) views.push_back(&view->GetNode());
        }
        // The sort reads screen positions, so the layout has to be brought up to date first;
        // otherwise views could be ordered by stale places.
        engine::Canvas::UpdateCanvases();
        std::sort(views.begin(), views.end(), [](engine::Node* a, engine::Node* b) {
            return PointerDriver::CenterOf(*a).x < PointerDriver::CenterOf(*b).x;
        });
        return i < views.size() ? views[i] : nullptr;
    }
};

BattleItemEntry Entry(BattleItemType type, int count) {
    return BattleItemEntry{type, std::nullopt, count};
}

TEST_F(BattleScreensTest, RewardsTappedOneByOneFlyLandAndCompleteTheRoundOnce) {
    EventLog keys;
    LogRewards(keys, true);
    FightRewardsUI* screen =
        ShowRewards({Entry(BattleItemType::Coin, 3), Entry(BattleItemType::Coin, 4), Entry(BattleItemType::Coin, 5)});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ShownRewards(), 3);
    PointerDriver pointer;
    // The taps are 4 frames apart, 4 x 0.034 = 0.136 s, so a new flight can start before the last
    // one lands. After the third tap its flight is still going; the 12 further frames bring it to
    // 0.544 s, by which time it has landed and the round is complete.
    for (int i = 0; i < 3; ++i) {
        pointer.ClickOn(*View(*screen, 0));  // the first view still shown
        Step(4);
    }
    EXPECT_EQ(Completions(), 0) << "the last flight is still under way";
    Step(12);
    // The three counts differ so that the log tells the rewards apart. It shows them landing in
    // the order of the taps, with the gain following its own landing directly.
    EXPECT_EQ(keys.entries,
              (std::vector<std::string>{"landed 1 3", "gain 3", "landed 1 4", "gain 4", "landed 1 5", "gain 5"}));
    EXPECT_FALSE(UIManager::IsOpen<FightRewardsUI>());
    EXPECT_EQ(Completions(), 1);
}

TEST_F(BattleScreensTest, TheMaskCollectsTheRestAndARewardWithoutFlightLastCompletesAtOnce) {
    EventLog keys;
    LogRewards(keys, true);
    // Exp flies and Role does not. Collecting Exp first leaves the Role view as the last one,
    // which is the case where no landing flight is there to trigger the close.
    FightRewardsUI* screen = ShowRewards({Entry(BattleItemType::Exp, 2), Entry(BattleItemType::Role, 1)});
    ASSERT_NE(screen, nullptr);
    PointerDriver pointer;
    pointer.ClickOn(*View(*screen, 0));
    // The Exp flight has time to land here, yet the round stays incomplete because the Role view
    // is still waiting to be collected.
    Step(15);
    EXPECT_EQ(keys.entries, (std::vector<std::string>{"landed 5 2", "gain 2"}));
    EXPECT_EQ(Completions(), 0);
    pointer.Click({40, 40});  // the mask
    EXPECT_FALSE(UIManager::IsOpen<FightRewardsUI>()) << "the last reward needs no flight: the screen closes at once";
    EXPECT_EQ(keys.entries, (std::vector<std::string>{"landed 5 2", "gain 2", "landed 11 1", "gain 1"}));
    // No frame runs between the mask click and the checks above, which is what "at once" rests on.
    // These 20 frames let the next round ask for its banner, and a second completion would show up
    // as a count of 2.
    Step(20);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(BattleScreensTest, RewardsClosedByTheSceneTeardownLandWithoutFlightsAndCompleteNothing) {
    EventLog keys;
    LogRewards(keys, false);
    // One reward of each kind for the teardown: the coin is tapped and in flight, HP could fly but
    // is never tapped, and Role has no flight at all.
    FightRewardsUI* screen =
        ShowRewards({Entry(BattleItemType::Coin, 3), Entry(BattleItemType::HP, 2), Entry(BattleItemType::Role, 1)});
    ASSERT_NE(screen, nullptr);
    PointerDriver pointer;
    pointer.ClickOn(*View(*screen, 0));
    Step(2);  // the coin is on its way
    // Requests up to here belong to the normal course of the battle; the loop below looks just at
    // those made from the teardown on.
    const std::size_t requestsBefore = requests.size();
    Drop();
    EXPECT_EQ(keys.entries, (std::vector<std::string>{"landed 2 2", "landed 11 1", "landed 1 3"}))
        << "the shown rewards, then the one in flight";
    EXPECT_FALSE(UIManager::IsOpen<FightRewardsUI>());
    // The banner count moves only when a next round asks for its banner, so it could miss a
    // completion during teardown. The request log is therefore searched too, for the close request
    // that a completed round would make.
    for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
        EXPECT_NE(requests[i], "close EquipmentDetailUI") << "no round was completed by a scene going away";
    }
    EXPECT_EQ(Completions(), 0);
    // The battle root is gone, so the UI engine is advanced alone, without the battle clock that
    // Step also drives. The log must still hold 3 entries afterwards: a leftover flight would land
    // its reward a second time.
    ui.Engine().AdvanceFrames(30);
    EXPECT_FALSE(engine::TweenManager::Shared().IsTweening(screen)) << "its flights ended with it";
    EXPECT_EQ(keys.entries.size(), 3u);
}

TEST_F(BattleScreensTest, EachFlyingRewardHasItsLandingPointAndEffectAndNoneOrRoleHasNeither) {
    // The rewards themselves don't matter here; the screen has to be open because the landing
    // points are looked up under its effectParent.
    FightRewardsUI* screen = ShowRewards({Entry(BattleItemType::Role, 1)});
    ASSERT_NE(screen, nullptr);
    const struct {
        BattleItemType type;
        const char* point;  // "" when the type does not fly
        const char* effect;
    } rows[] = {
        {BattleItemType::None, "", ""},
        {BattleItemType::Coin, "coin_point", "VFX_UI_FlyingItem_Coin"},
        {BattleItemType::HP, "hp_point", "VFX_UI_FlyingItem_Hp"},
        {BattleItemType::BaseIncome, "coin_point", "VFX_UI_FlyingItem_Coin"},
        {BattleItemType::Interest, "coin_point", "VFX_UI_FlyingItem_Interest"},
        {BattleItemType::Exp, "exp_point", "VFX_UI_FlyingItem_Exp"},
        {BattleItemType::Role, "", ""},
        {BattleItemType::Equipment, "equipment_point", "VFX_UI_FlyingItem_Equipment"},
    };
    // Six of the rows below fly: Coin, HP, BaseIncome, Interest, Exp and Equipment. Comparing the
    // sizes also catches a map entry for a type that the table doesn't list. A new flying type
    // needs a row here and an entry in both maps.
    EXPECT_EQ(FightRewardsUI::PointNames.size(), 6u);
    EXPECT_EQ(FightRewardsUI::EffectNames.size(), 6u);
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const auto point = FightRewardsUI::PointNames.find(row.type);
        const auto effect = FightRewardsUI::EffectNames.find(row.type);
        if (*row.point == '\0') {
            EXPECT_EQ(point, FightRewardsUI::PointNames.end());
            EXPECT_EQ(effect, FightRewardsUI::EffectNames.end());
            continue;
        }
        ASSERT_NE(point, FightRewardsUI::PointNames.end());
        ASSERT_NE(effect, FightRewardsUI::EffectNames.end());
        EXPECT_EQ(point->second, row.point);
        EXPECT_EQ(effect->second, row.effect);
        // The shipped screen has the landing point and the build ships the effect.
        EXPECT_NE(screen->effectParent->FindChild(point->second), nullptr);
        EXPECT_NE(AssetBundleManager::InstantiateAsset(std::string(FightRewardsUI::EffectPathPrefix) +
                                                       std::string(effect->second)),
                  nullptr);
    }
}

// A role dragged onto the board lands there after the same number of logic steps at any frame rate.
class CardFlightSteps : public BattleScreensTest, public ::testing::WithParamInterface<float> {};

TEST_P(CardFlightSteps, APlacedRoleReachesTheBoardAfterTheSameLogicSteps) {
    mode->GetRunStats().SetGold(10);
    shop->BuyOffer(0, {});
    Step(15);
    ASSERT_NE(Keep(0).GetRole(), nullptr);
    PointerDriver pointer;
    pointer.DragOnto(Keep(0).GetHandler()->GetNode(), *cells[1]);
    // Read right after the drop, so that the difference below counts the logic steps of the flight
    // and not those of the purchase before it.
    const int dropped = BattleRuntime::GetLogicFrameCount();
    // The logic step count when the role reaches the board: the next step is the first to see it.
    int spawnedAt = -1;
    EventRecorder spawned{BoardEventIds::BoardRoleSpawned,
                          [&](const std::shared_ptr<RoleEntity>&) { spawnedAt = BattleRuntime::GetLogicFrameCount(); }};
    // The number of frames depends on the frame time, the number of logic steps must not. At 0.034
    // s a frame covers about one 33 ms step, at 0.011 s it takes three frames to make one. The
    // limit of 200 frames ends the loop if the role never arrives; even at 0.011 s that is 2.2 s,
    // far longer than the flight.
    for (int frames = 0; spawnedAt < 0 && frames < 200; ++frames) Step(1, GetParam());
    spawned.Stop();
    ASSERT_EQ(world->playerRoles.size(), 1u);
    // Nine steps make 297 ms, just short of 0.3 s; the tenth passes it.
    EXPECT_EQ(spawnedAt - dropped, 10) << "0.3 s of 33 ms steps, at " << GetParam() << " s a frame";
    EXPECT_EQ(Field(1).GetRole(), world->playerRoles[0]);
}
INSTANTIATE_TEST_SUITE_P(FrameTimes, CardFlightSteps, ::testing::Values(0.034f, 0.02f, 0.011f));

TEST_F(BattleScreensTest, ARoundChangeCancelsADragOnlyOnceTheArrowExists) {
    EventLog keys;
    keys.Add(BoardEventIds::RoleDropped, "dropped");
    keys.Add(BoardEventIds::CellHoverCleared, "hover");
    auto* overlay = UIManager::Get<BattleEffectUI>();
    ASSERT_NE(overlay, nullptr);
    // Before the first drag the overlay has no arrow, and a round change then publishes neither a
    // drop nor a hover clear. Asking for the arrow must not create it either.
    EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
    EXPECT_TRUE(keys.entries.empty()) << "no drag yet";
    EXPECT_EQ(overlay->Arrow(), nullptr);

    const engine::Vector3 benchPoint{300, 200, 0};
    EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, true, benchPoint);
    UIArrow* arrow = overlay->Arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetNode().ActiveSelf());
    const engine::Vector3 start = arrow->StartPoint();
    // StartPoint is in the local space of the overlay's frame. Transforming it back must give the
    // point the event carried, within float rounding.
    const engine::Vector3 back = overlay->Frame()->TransformPoint(start);
    EXPECT_NEAR(back.x, benchPoint.x, 1e-3f);
    EXPECT_NEAR(back.y, benchPoint.y, 1e-3f);
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    EXPECT_FALSE(arrow->GetNode().ActiveSelf());
    // The drag has already ended and the arrow is hidden, yet the countdown still publishes both
    // events: what counts is that the arrow exists, not that a drag is running. The log holds one
    // pair, so the end of the gesture above published neither of them.
    EventCenter::Instance().Publish(EventIds::FightCountdown);
    EXPECT_EQ(keys.entries, (std::vector<std::string>{"dropped", "hover"}));
    EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, true, benchPoint);
    EXPECT_EQ(overlay->Arrow(), arrow) << "one arrow for the screen's life";
}

TEST_F(BattleScreensTest, ADragFromTheBoardSpreadsTheFreeBenchCellsToBothSides) {
    auto* bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    board->AddRoleToKeep("Pup_1");
    board->AddRoleToKeep("Pup_1");
    Step(15);
    engine::Node* row = bench->keepGridsParent.Get();
    ASSERT_EQ(row->ChildCount(), 2u);
    EXPECT_EQ(bench->cardsNum->GetText(), "2/8");
    const auto names = [](engine::Node* parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->Children()) out.push_back(child->Name());
        return out;
    };
    // Parked from the last cell to the first; brought back from the cache's last, alternately at the end and the start.
    ASSERT_EQ(names(bench->keepGridsCache.Get()),
              (std::vector<std::string>{"Cell7", "Cell6", "Cell5", "Cell4", "Cell3", "Cell2"}));
    // The flag tells where the drag began: true for the bench, false for the board. Only the
    // second needs free bench cells as drop targets.
    EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, true, engine::Vector3{});
    Step();
    EXPECT_EQ(row->ChildCount(), 2u) << "a drag from the bench brings nothing back";
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    // The cache ends with Cell2, so that goes to the end of the row (0 1 2), Cell3 to the start (3
    // 0 1 2), Cell4 to the end, Cell5 to the start, and so on until Cell7 comes first and Cell6
    // last. The occupied cells 0 and 1 stay in the middle.
    EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, false, engine::Vector3{});
    EXPECT_EQ(names(row),
              (std::vector<std::string>{"Cell7", "Cell5", "Cell3", "Cell0", "Cell1", "Cell2", "Cell4", "Cell6"}));
    EXPECT_TRUE(Keep(7).GetHandler()->GetNode(1)->ActiveSelf()) << "the free cells show their drop markers";
    // Empty cells are normally parked again as frames pass, so a few frames must run to show that
    // this pauses during the drag. The end of the drag then parks them without waiting for a
    // frame.
    Step(3);
    EXPECT_EQ(row->ChildCount(), 8u) << "nothing is parked while the drag lasts";
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    EXPECT_EQ(names(row), (std::vector<std::string>{"Cell0", "Cell1"}));
}

// The bar keeps each cell's handler between frames: a handler that goes is not asked again, so its cell is
// parked as one holding nothing.
TEST_F(BattleScreensTest, ABenchCellWhoseHandlerGoesIsParkedAsHoldingNothing) {
    auto* bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    board->AddRoleToKeep("Pup_1");
    Step(15);
    engine::Node* row = bench->keepGridsParent.Get();
    ASSERT_EQ(row->ChildCount(), 1u);
    // The cell's node is kept here because it leaves the row below, and its new parent is checked
    // afterwards.
    engine::Node* cell = row->Child(0);
    auto* handler = cell->GetComponent<KeepGridHandler>();
    ASSERT_NE(handler, nullptr);
    cell->DestroyComponent(handler);
    // Flushing the queue makes the handler really gone before the next frame, in which the bar
    // goes over its cells. The test takes no role off the cell, so the parking can come from the
    // lost handler alone.
    engine::DestroyQueue::Flush();
    Step();
    EXPECT_EQ(row->ChildCount(), 0u);
    EXPECT_EQ(cell->Parent(), bench->keepGridsCache.Get());
}

// A cell parked when its role was dragged away comes back into the row with the card of the next role put on it.
TEST_F(BattleScreensTest, ABenchCellLeftByDragAndFilledAgainShowsTheNewRolesCard) {
    auto* bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    mode->GetRunStats().SetGold(10);
    shop->BuyOffer(0, {});
    Step(15);
    // Holding the first role keeps its object alive for the whole test, so the comparison with the
    // second role cannot be misled by a reused address.
    const std::shared_ptr<RoleEntity> first = Keep(0).GetRole();
    ASSERT_NE(first, nullptr);
    PointerDriver pointer;
    pointer.DragOnto(Keep(0).GetHandler()->GetNode(), *cells[1]);
    Step(15);
    ASSERT_EQ(Field(1).GetRole(), first);
    // The handler stays with its bench cell while the node moves between row and cache, so this
    // one reference serves for the checks before and after the cell is filled again.
    auto& handler = static_cast<KeepGridHandler&>(*Keep(0).GetHandler());
    EXPECT_EQ(handler.GetNode().Parent(), bench->keepGridsCache.Get()) << "the emptied cell is parked";

    shop->BuyOffer(1, {});  // offer 0 is sold
    Step(15);
    const std::shared_ptr<RoleEntity> second = Keep(0).GetRole();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(handler.GetNode().Parent(), bench->keepGridsParent.Get());
    engine::Node* card = second->GetCardObject().Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Parent(), handler.GetCardNode());
    EXPECT_TRUE(card->ActiveInHierarchy());
    ASSERT_NE(card->GetComponent<RoleCardItem>(), nullptr);
    EXPECT_EQ(card->GetComponent<RoleCardItem>()->Role(), second);
    // The card of the new role is already known to be here, so a count of 1 rules out a leftover
    // card of the role dragged away.
    EXPECT_EQ(handler.GetCardNode()->ChildCount(), 1u) << "no card of the role that left";
    EXPECT_FALSE(handler.GetNode(1)->ActiveSelf()) << "its drop marker is hidden again";
    EXPECT_EQ(bench->cardsNum->GetText(), "1/8");
}

TEST_F(BattleScreensTest, TheRoleCounterTurnsRedOverTheCapAndTheSellAreaShowsThePrice) {
    auto* info = groundInfo->GetComponent<BattleGroundInfo>();
    ASSERT_NE(info, nullptr);
    // The cap is population plus temp: 4 roles on 3+0 are over it, 4 on 3+1 fit. Exactly at the
    // cap, 3 on 3, the counter keeps its normal colour.
    struct Case {
        int onBoard, population, temp;
        engine::Color color;
    };
    for (const Case& c :
         {Case{3, 3, 0, BattleGroundInfo::WithinCapColor}, Case{4, 3, 0, BattleGroundInfo::OverCapColor},
          Case{4, 3, 1, BattleGroundInfo::WithinCapColor}}) {
        // The counter counts the roles standing on the player's cells, as the fight's trim does.
        for (GridCell* cell : board->PlayerGridCells()) cell->GridCell::RemoveRole();
        ASSERT_GE(board->PlayerGridCells().size(), static_cast<std::size_t>(c.onBoard));
        for (int i = 0; i < c.onBoard; ++i) board->PlayerGridCells()[static_cast<std::size_t>(i)]->SetRole(MakeRole("Pup_1"));
        mode->GetRunStats().SetPopulation(c.population);
        mode->GetRunStats().SetTempPopulation(c.temp);
        // The event is published by hand after the roles and both population values are set, so
        // the counter is checked against the finished state of the case.
        EventCenter::Instance().Publish(BoardEventIds::BoardCountChanged);
        EXPECT_EQ(info->curTxt->GetText(), std::to_string(c.onBoard));
        EXPECT_EQ(info->maxTxt->GetText(), std::to_string(c.population + c.temp));
        EXPECT_EQ(info->curTxt->GetColor(), c.color) << c.onBoard << " on " << c.population << "+" << c.temp;
    }
    // The qualified call runs GridCell's own RemoveRole and bypasses an override in a derived
    // cell. The board is emptied so that the last case's four roles are not left for the checks
    // that follow.
    for (GridCell* cell : board->PlayerGridCells()) cell->GridCell::RemoveRole();
    EventCenter::Instance().Publish(EventIds::FightCountdown);
    EXPECT_FALSE(info->roleCountGroup->ActiveSelf());
    EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
    EXPECT_TRUE(info->roleCountGroup->ActiveSelf());

    // A drag without a role still shows the sell area, priced "0". The fixture gives Pup_1 a cost
    // of 1, and it sells for 1.
    for (const auto& [argument, price] : std::vector<std::pair<std::shared_ptr<RoleEntity>, std::string>>{
             {MakeRole("Pup_1"), "1"}, {nullptr, "0"}}) {
        EventCenter::Instance().Publish(BoardEventIds::RoleDragStarted, argument);
        EXPECT_TRUE(info->sellGroup->GetNode().ActiveSelf());
        EXPECT_EQ(info->priceTxt->GetText(), price);
        EventCenter::Instance().Publish(BoardEventIds::RoleDropped);
        EXPECT_FALSE(info->sellGroup->GetNode().ActiveSelf());
    }
}

TEST_F(BattleScreensTest, TheShopScreenRefreshesAndLocksThroughTheShop) {
    // Two coins pay for exactly one refresh: the first click takes the balance from 2 to 0, and
    // the second one, further down, cannot be paid.
    mode->GetRunStats().SetGold(2);
    ShopUI* screen = UIManager::Open<ShopUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->refreshTxt->GetColor(), ShopUI::AffordColor);
    EXPECT_FALSE(screen->ShowsLocked());
    PointerDriver pointer;
    pointer.ClickOn(*screen->lockBtn->NodePtr());
    EXPECT_TRUE(shop->IsLocked());
    EXPECT_TRUE(screen->ShowsLocked());
    // A new draw may bring the same offers again, so the changed seed is what tells that one took
    // place.
    const int seed = shop->GetRandomSeed();
    pointer.ClickOn(*screen->refreshBtn->NodePtr());
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 0);
    EXPECT_NE(shop->GetRandomSeed(), seed) << "the offers were drawn anew";
    EXPECT_FALSE(shop->IsLocked());
    EXPECT_FALSE(screen->ShowsLocked());
    EXPECT_EQ(screen->refreshTxt->GetColor(), ShopUI::ShortColor) << "the coin event recoloured the price";

    // Without the coins nothing changes.
    pointer.ClickOn(*screen->lockBtn->NodePtr());
    // The shop is locked again at this point. A paid refresh lifted the lock above; one that
    // cannot be paid must leave seed, offer and lock as they are.
    const std::string offer = shop->GetOffer(0);
    const int seedAfter = shop->GetRandomSeed();
    pointer.ClickOn(*screen->refreshBtn->NodePtr());
    EXPECT_EQ(shop->GetRandomSeed(), seedAfter);
    EXPECT_EQ(shop->GetOffer(0), offer);
    EXPECT_TRUE(shop->IsLocked());
    EXPECT_TRUE(screen->ShowsLocked());
    const std::size_t listeners = EventCenter::Instance().ListenerCount(RunEventKeys::CoinChanged);
    UIManager::Open<ShopUI>();
    EXPECT_EQ(EventCenter::Instance().ListenerCount(RunEventKeys::CoinChanged), listeners)
        << "opening the open shop subscribes nothing twice";
}

TEST_F(BattleScreensTest, TheBannersFadeInHoldAndCloseThemselvesOnTime) {
    ui.Engine().AdvanceSeconds(2.0);  // the round's own banner is over
    ASSERT_FALSE(UIManager::IsOpen<FightStartUI>());
    FightStartUI::Show(true);
    FightStartUI* banner = UIManager::Get<FightStartUI>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->infoTxt->GetText(), "T(UI_NewTurn)");
    EXPECT_FLOAT_EQ(banner->canvasGroup->Alpha(), 0.0f) << "transparent on its first frame";
    ui.Engine().AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(banner->canvasGroup->Alpha(), 1.0f);
    EXPECT_NEAR(banner->canvasGroup->GetNode().LocalPosition().x, 0.0f, 1e-3f);
    // This comes 0.5 s into the first banner and must not restart its timeline. 0.85 s later, at
    // 1.35 s, the banner is still open and has slid to x = 100; at 1.65 s it is closed. Had the
    // time started over, it would stay open until 2.0 s and the last check would fail.
    FightStartUI::Show(false);  // the countdown began soon after: the same banner takes the new text
    EXPECT_EQ(UIManager::Get<FightStartUI>(), banner);
    EXPECT_EQ(banner->infoTxt->GetText(), "T(UI_BattleStart)");
    ui.Engine().AdvanceSeconds(0.85);
    EXPECT_TRUE(UIManager::IsOpen<FightStartUI>());
    EXPECT_NEAR(banner->canvasGroup->GetNode().LocalPosition().x, 100.0f, 1e-3f);
    ui.Engine().AdvanceSeconds(0.3);
    EXPECT_FALSE(UIManager::IsOpen<FightStartUI>()) << "closed 1.5 s after its first opening";

    // The win screen has to close by itself before the lose screen is shown, so the second pass
    // also starts from a closed screen.
    for (const bool win : {true, false}) {
        RoundResultUI::Show(win);
        RoundResultUI* result = UIManager::Get<RoundResultUI>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->winGroup->ActiveSelf(), win);
        EXPECT_EQ(result->loseGroup->ActiveSelf(), !win);
        ui.Engine().AdvanceSeconds(1.6);
        EXPECT_FALSE(UIManager::IsOpen<RoundResultUI>());
    }
}

}  // namespace
}  // namespace quillfen::test

namespace quillfen::test {
namespace {

// Every bench cell holding a role stands in the row with that role's card alone under its card node;
// every empty one waits in the cache with no card.
std::string BenchFaults(KeepGridsUI& bench, BoardSystem& board) {
    // Faults are gathered as text instead of asserted on the spot. A test can then compare the
    // result with "" at several moments, and a failure prints all the broken cells together.
    std::string faults;
    for (GridCell* cell : board.KeepGridCells()) {
        // The cast is unchecked: the bench's cells must carry a KeepGridHandler when this is
        // called.
        auto& handler = static_cast<KeepGridHandler&>(*cell->GetHandler());
        const std::string name = handler.GetNode().Name();
        const engine::Node* parent = handler.GetNode().Parent();
        const engine::Node* cards = handler.GetCardNode();
        const std::size_t shown = cards ? cards->ChildCount() : 0;
        if (const std::shared_ptr<RoleEntity> role = cell->GetRole()) {
            if (parent != bench.keepGridsParent.Get()) faults += " " + name + " holds a role but is parked;";
            const engine::Node* card = role->GetCardObject().Get();
            if (!card || card->Parent() != cards) faults += " " + name + " does not show its role's card;";
            // A missing card is already reported by the check before, so this one looks for extra
            // cards left beside the right one.
            if (shown > 1) faults += " " + name + " shows " + std::to_string(shown) + " cards;";
        } else {
            if (parent != bench.keepGridsCache.Get()) faults += " " + name + " is empty but in the row;";
            if (shown > 0) faults += " " + name + " is empty but shows a card;";
        }
    }
    return faults;
}

}  // namespace

// The bench bar is opened again for the next battle with a cell still parked from the last one (its role was
// dragged onto the board): every bench cell keeps its own place in the bar, and a role put on the parked cell
// shows in it, alone.
TEST_F(BattleScreensTest, ABenchCellParkedWhenTheBarClosesIsItsOwnCellWhenTheBarOpensAgain) {
    auto* bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    mode->GetRunStats().SetGold(50);
    shop->BuyOffer(0, {});
    shop->BuyOffer(1, {});
    Step(15);
    ASSERT_NE(Keep(0).GetRole(), nullptr);
    ASSERT_NE(Keep(1).GetRole(), nullptr);
    PointerDriver pointer;
    // Dragging from bench cell 0 parks Cell0 while Cell1 stays in the row with its role, so the
    // order of the nodes in the bar no longer matches the cell numbers.
    pointer.DragOnto(Keep(0).GetHandler()->GetNode(), *cells[0]);
    Step(15);
    ASSERT_NE(Field(0).GetRole(), nullptr);
    ASSERT_EQ(BenchFaults(*bench, *board), "");

    ui.Ui().Close(std::string(KeepGridsUI::ClassName));
    Step(2);
    ui.Ui().Open(std::string(KeepGridsUI::ClassName));
    Step(2);
    // The pointer is fetched again because the reopened bar need not be the same object.
    bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    // If cells were numbered by their place in the row, Cell1, alone there at the close, would
    // come back as bench cell 0. The names show that each number keeps its own node.
    for (int i = 0; i < BoardSystem::KeepCellCount; ++i) {
        EXPECT_EQ(Keep(i).GetHandler()->GetNode().Name(), "Cell" + std::to_string(i)) << "bench cell " << i;
    }
    EXPECT_EQ(BenchFaults(*bench, *board), "") << "opened again";

    // Offers 0 and 1 are already sold. The new role goes to bench cell 0, whose node was parked,
    // and joins Cell1 in the row, which gives two children and "2/8".
    shop->BuyOffer(2, {});
    Step(15);
    ASSERT_NE(Keep(0).GetRole(), nullptr) << "the first free cell takes the new role";
    EXPECT_EQ(BenchFaults(*bench, *board), "") << "filled again";
    EXPECT_EQ(bench->keepGridsParent->ChildCount(), 2u);
    EXPECT_EQ(bench->cardsNum->GetText(), "2/8");
}

}  // namespace quillfen::test
