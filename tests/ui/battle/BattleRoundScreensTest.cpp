// A whole round of an endless run played through the battle screens with the
// real battle and run systems: buy in the shop screen, place and sell by
// dragging with the pointer, start the fight, the banners, collect the
// rewards, the next round.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/board/KeepGridHandler.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundWaitState.h"
#include "support/PointerDriver.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/IShopOfferSlot.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/ShopUI.h"

namespace quillfen::test {
namespace {

// The shop screens' offer slot stands in here: it records what the screen asks
// it to draw, and its button buys its offer as the slot's buy button does.
class TestOfferSlot : public engine::Component, public IShopOfferSlot {
public:
    void Setup(int index, const std::map<std::string, int>& ownedCounts) override {
        shown = index;
        counts = ownedCounts;
        ++setups;
    }
    int shown = -1;
    int setups = 0;
    std::map<std::string, int> counts;
};

// Records the rewards that reach the HUD while it lives.
struct Landing {
    Landing() { EventCenter::Instance().AddListener(FightRewardsUI::RewardLanded, this, &Landing::On); }
    ~Landing() { EventCenter::Instance().RemoveListener(FightRewardsUI::RewardLanded, this, &Landing::On); }
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    std::vector<std::pair<BattleItemType, int>> seen;
    void On(BattleItemType type, int count) { seen.emplace_back(type, count); }
};

class BattleRoundScreensTest : public BattleScreensFixture {
protected:
    // Puts a buying test slot on every slot object of the open shop screen.
    std::vector<TestOfferSlot*> InstallSlots(ShopUI& screen) {
        std::vector<TestOfferSlot*> slots;
        for (std::size_t i = 0; i < screen.SlotCount(); ++i) {
            engine::Node* node = screen.shopItems[i].Get();
            slots.push_back(node->AddComponent<TestOfferSlot>());
            engine::NodeHandle handle = node->Handle();
            node->AddComponent<engine::Button>()->OnClick().AddListener([this, i, handle] {
                if (engine::Node* n = handle.Get()) shop->BuyOffer(static_cast<int>(i), n->Position());
            });
        }
        screen.RefreshShopItems();
        return slots;
    }
    engine::Node& BenchCell(int i) { return Keep(i).GetHandler()->GetNode(); }
    std::string BenchCount() {
        KeepGridsUI* bench = UIManager::Get<KeepGridsUI>();
        return bench && bench->cardsNum ? bench->cardsNum->GetText() : "";
    }
};

TEST_F(BattleRoundScreensTest, ARoundIsBoughtPlacedFoughtAndCollectedThroughTheScreens) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    // The scene opened its screens by name; the HUD and the fate panels belong to other screens' code.
    for (const char* screen : {"BattleInfoUI", "BattleEffectUI", "PlayerStatusUI", "KeepGridsUI", "ShopUI"}) {
        EXPECT_GE(Opened(screen), 1) << screen;
    }
    EXPECT_EQ(banners, std::vector<std::string>{"new round"});
    ShopUI* shopScreen = UIManager::Get<ShopUI>();
    ASSERT_NE(shopScreen, nullptr);
    std::vector<TestOfferSlot*> slots = InstallSlots(*shopScreen);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)]->shown, i);

    // Buy two roles in the shop screen: they fly onto the bench.
    mode->GetRunStats().SetGold(10);
    PointerDriver pointer;
    pointer.ClickOn(*shopScreen->shopItems[0].Get());
    pointer.ClickOn(*shopScreen->shopItems[1].Get());
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 8);
    EXPECT_EQ(slots[0]->counts["Pup"], 1) << "each bought slot is redrawn with the roles owned then";
    EXPECT_EQ(slots[1]->counts["Pup"], 2);
    Step(12);
    ASSERT_NE(Keep(0).GetRole(), nullptr);
    ASSERT_NE(Keep(1).GetRole(), nullptr);
    EXPECT_EQ(BenchCount(), "2/8");

    // Drag the first onto a board cell.
    pointer.DragOnto(BenchCell(0), *cells[0]);
    Step(12);
    EXPECT_NE(Field(0).GetRole(), nullptr) << "the role stands on the board";
    EXPECT_EQ(Keep(0).GetRole(), nullptr);
    EXPECT_EQ(world->playerRoles.size(), 1u);
    EXPECT_EQ(groundInfo->Find("RoleCount/Cur")->GetComponent<engine::Text>()->GetText(), "1");
    EXPECT_EQ(BenchCount(), "1/8");

    // Drag the second onto the sell area: the shop pays for it.
    const int price = shop->GetSellPrice(*Keep(1).GetRole());
    engine::Node* sellArea = groundInfo->Find("SellArea");
    ASSERT_FALSE(sellArea->ActiveSelf()) << "the sell area shows only during a drag";
    pointer.Press(PointerDriver::CenterOf(BenchCell(1)));
    pointer.Move(PointerDriver::CenterOf(BenchCell(1)) + engine::Vector2{0, 40});
    EXPECT_TRUE(sellArea->ActiveSelf());
    engine::Canvas::UpdateCanvases();
    EXPECT_EQ(groundInfo->Find("SellArea/Price")->GetComponent<engine::Text>()->GetText(), std::to_string(price));
    pointer.Move(PointerDriver::CenterOf(*sellArea));
    pointer.Release(PointerDriver::CenterOf(*sellArea));
    Step(12);
    EXPECT_FALSE(sellArea->ActiveSelf());
    EXPECT_EQ(Keep(1).GetRole(), nullptr);
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 8 + price);
    EXPECT_EQ(BenchCount(), "0/8");

    // The fight (the HUD's start button asks the world for it).
    Landing landing;
    world->StartBattle();
    ASSERT_TRUE(StepUntil<RoundFightState>());
    EXPECT_EQ(banners, (std::vector<std::string>{"new round", "fight"}));
    EXPECT_FALSE(UIManager::IsOpen<ShopUI>()) << "the countdown closed the shop";
    for (const auto& foe : world->monsterRoles) foe->SetDead(true);
    bool resultShown = false;
    for (int i = 0; i < 400 && !UIManager::IsOpen<FightRewardsUI>(); ++i) {
        Step();
        if (RoundResultUI* result = UIManager::Get<RoundResultUI>()) {
            resultShown = true;
            EXPECT_TRUE(result->winGroup->ActiveSelf());
            EXPECT_FALSE(result->loseGroup->ActiveSelf());
        }
    }
    EXPECT_TRUE(resultShown);
    FightRewardsUI* rewards = UIManager::Get<FightRewardsUI>();
    ASSERT_NE(rewards, nullptr);
    const int shown = rewards->ShownRewards();
    ASSERT_GE(shown, 1);
    const int coinsGranted = mode->GetRunStats().GetCoin();

    // Collect everything with the mask; the round completes and the next one starts.
    pointer.Click({40, 40});  // on the mask, beside the reward views
    Step(20);
    EXPECT_FALSE(UIManager::IsOpen<FightRewardsUI>());
    EXPECT_EQ(static_cast<int>(landing.seen.size()), shown);
    EXPECT_EQ(landing.seen[0], (std::pair<BattleItemType, int>{BattleItemType::Coin, 5}));
    EXPECT_EQ(mode->GetRunStats().GetCoin(), coinsGranted) << "the screen grants nothing twice";
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    EXPECT_TRUE(UIManager::IsOpen<ShopUI>());
}

// The bench's hand stands where the template puts it while the shop is open, and at its fight place with the
// shop closed (the board then stands larger under the camera's usual eye); its cards go with it, and it comes
// back to the same place each time the shop opens again.
TEST_F(BattleRoundScreensTest, TheBenchMovesToItsFightPlaceWhileTheShopIsClosed) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    ASSERT_TRUE(UIManager::IsOpen<ShopUI>());
    mode->GetRunStats().SetGold(10);
    shop->BuyOffer(0, {});
    Step(12);
    auto* bar = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->bench.Get() && bar->fightPlace.Get());
    ASSERT_NE(Keep(0).GetRole(), nullptr);
    engine::Node& hand = bar->bench->GetNode();
    const engine::Vector2 shopPlace = bar->bench->AnchoredPosition();
    const engine::Vector3 shopScale = hand.LocalScale();
    const engine::Vector2 fightPlace = bar->fightPlace->AnchoredPosition();
    const engine::Vector3 fightScale = bar->fightPlace->GetNode().LocalScale();
    ASSERT_NE(shopPlace, fightPlace);
    ASSERT_NE(shopScale, fightScale);
    for (int round = 0; round < 2; ++round) {
        ui.Ui().Close(ShopUI::ClassName);
        Step(2);
        EXPECT_EQ(bar->bench->AnchoredPosition(), fightPlace) << round;
        EXPECT_EQ(hand.LocalScale(), fightScale) << round;
        EXPECT_TRUE(BenchCell(0).IsChildOf(&hand)) << "the benched role's cell goes with the hand";
        ui.Ui().Open(ShopUI::ClassName);
        Step(2);
        EXPECT_EQ(bar->bench->AnchoredPosition(), shopPlace) << round;
        EXPECT_EQ(hand.LocalScale(), shopScale) << round;
    }
    EXPECT_EQ(BenchCount(), "1/8");
}

}  // namespace
}  // namespace quillfen::test
