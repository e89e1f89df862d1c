// The player status HUD over a real endless run: what it shows as the round's
// keys arrive from the run systems, its own counted-in copies of the fight's
// rewards, its buttons and the rewarded-ad offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RunEventKeys.h"
#include "config/BattleItemType.h"
#include "core/EventIds.h"
#include "engine/core/MissingHook.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/battle/BattleHudFixture.h"
#include "services/AdOfferScreen.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/widgets/LifeBarInfo.h"

namespace quillfen::test {
namespace {

class PlayerStatusUITest : public BattleHudFixture {
protected:
    PlayerStatusUI* OpenHud() {
        auto* hud = dynamic_cast<PlayerStatusUI*>(ui.Ui().Open(PlayerStatusUI::ClassName));
        EXPECT_NE(hud, nullptr);
        return hud;
    }
    static std::string Text(const engine::ComponentRef<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
    static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::ComponentRef<T>& c) {
        return c && c->GetNode().ActiveSelf();
    }
    RunStats& Stats() { return mode->GetRunStats(); }
    // The roles of the list that have a life bar shown on the layer.
    static int WithBars(const BattleInfoUI& layer, const std::vector<std::shared_ptr<RoleEntity>>& roles) {
        int n = 0;
        for (const auto& role : roles) {
            for (const auto& ref : layer.ActiveInfos()) {
                const auto* bar = dynamic_cast<const LifeBarInfo*>(ref.Get());
                if (bar && !bar->IsRemoved() && bar->Role() == role) ++n;
            }
        }
        return n;
    }
};

TEST_F(PlayerStatusUITest, TheRoundsKeysFromTheRunSystemsDriveTheDisplay) {
    // The info layer opens with the scene, before any role is spawned.
    auto* layer = dynamic_cast<BattleInfoUI*>(ui.Ui().Open(BattleInfoUI::ClassName));
    ASSERT_NE(layer, nullptr);
    StartBattle();
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Opening shows the start button and the wait image and hides the timer, whatever the state.
    EXPECT_TRUE(Shown(hud->startFightBtn));
    EXPECT_TRUE(Shown(hud->waitImg.Get()));
    EXPECT_FALSE(Shown(hud->timeTxt));

    // Setup: income and stage; wait: the start button.
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    EXPECT_EQ(Text(hud->waveTxt), std::to_string(mode->GetCurrentStage()));
    // The income line is what the coming fight pays on a win.
    EXPECT_EQ(Text(hud->incomeTxt), "+" + std::to_string(mode->GetComingPay(true).Total()));
    EXPECT_EQ(Text(hud->levelTxt), "Lv." + std::to_string(Stats().GetLevel()));

    // Coins and the board: a bought role placed on the field.
    Stats().SetGold(10);
    mode->GainCoin(0);
    EXPECT_EQ(Text(hud->coinTxt), "10");
    shop->BuyOffer(0, {});
    EXPECT_EQ(Text(hud->coinTxt), std::to_string(Stats().GetCoin()));
    EXPECT_LT(Stats().GetCoin(), 10);
    std::shared_ptr<RoleEntity> pup;
    for (int i = 0; i < BoardSystem::KeepCellCount && !pup; ++i) {
        if (Keep(i).GetRole()) {
            pup = Keep(i).GetRole();
            Keep(i).RemoveRole();
        }
    }
    ASSERT_NE(pup, nullptr);
    Field(0).PlaceRole(pup, false);
    EXPECT_EQ(Text(hud->chessNumTxt), std::to_string(world->playerRoles.size()) + "/" +
                                          std::to_string(Stats().GetTempPopulation() + Stats().GetPopulation()));

    // Hit points.
    mode->LoseHp(3);
    EXPECT_EQ(Text(hud->hpTxt), std::to_string(Stats().GetHp()));

    // The start button leads to the countdown, which hides it.
    hud->startFightBtn->OnClick().Invoke();
    EXPECT_TRUE(world->GetStateMachine().IsInState<RoundCountdownState>());
    EXPECT_FALSE(Shown(hud->startFightBtn));
    EXPECT_TRUE(Shown(hud->waitImg.Get())) << "the wait image stays until the fight starts";

    // The fight: timer shown and ticking with the state timer.
    ASSERT_TRUE(StepUntil<RoundFightState>());
    EXPECT_TRUE(hud->IsFighting());
    // Every role on the board, of both sides, fights under its life bar.
    ASSERT_FALSE(world->playerRoles.empty());
    ASSERT_FALSE(world->monsterRoles.empty());
    EXPECT_EQ(WithBars(*layer, world->playerRoles), static_cast<int>(world->playerRoles.size()));
    EXPECT_EQ(WithBars(*layer, world->monsterRoles), static_cast<int>(world->monsterRoles.size()));
    EXPECT_FALSE(Shown(hud->waitImg.Get()));
    EXPECT_TRUE(Shown(hud->timeTxt));
    const std::string atStart = Text(hud->timeTxt);
    Step(40);
    // The timer ticks about once a second of game time, so it shows now's second or the one before.
    const int now = std::stoi(PlayerStatusUI::TimerText(world->stateTimerMs));
    const int shown = std::stoi(Text(hud->timeTxt));
    EXPECT_TRUE(shown == now || shown == now + 1) << shown << " at " << world->stateTimerMs << " ms";
    EXPECT_NE(Text(hud->timeTxt), atStart);

    // The settle grants the rewards while the HUD keeps its shown coins.
    const std::string coinsShown = Text(hud->coinTxt);
    const std::vector<std::shared_ptr<RoleEntity>> foes = world->monsterRoles;
    for (const auto& foe : world->monsterRoles) foe->SetDead(true);
    for (int i = 0; i < 400 && shownRewards.empty(); ++i) Step();
    ASSERT_FALSE(shownRewards.empty());
    EXPECT_FALSE(hud->IsFighting());
    EXPECT_EQ(Text(hud->coinTxt), coinsShown) << "the grant of the fight's rewards leaves the display alone";

    // Leaving the round-over state counts the win.
    mode->CompleteRound();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    EXPECT_EQ(Text(hud->winNumTxt), std::to_string(Stats().GetAllWinCount()));
    EXPECT_EQ(Text(hud->lossNumTxt), std::to_string(Stats().GetAllLoseCount()));
    EXPECT_EQ(Stats().GetAllWinCount(), 1);
    EXPECT_EQ(WithBars(*layer, foes), 0) << "the last wave's roles left the board with their bars";
    EXPECT_TRUE(Shown(hud->startFightBtn));
}

TEST_F(PlayerStatusUITest, LandedRewardsCountInOnTheShownValues) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    BattleData* data = mode->GetBattleData();
    ASSERT_NE(data, nullptr);
    data->ExpLevels = {{0, 2}, {1, 6}, {2, 12}, {3, 20}};  // top level 3
    Stats().SetLevel(0);
    Stats().SetExp(0);
    Stats().SetGold(95);
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    struct Case {
        BattleItemType type;
        int count;
        std::string level, exp, coins;
        bool expTextShown;
    };
    const Case cases[] = {
        {BattleItemType::Exp, 1, "Lv.0", "1/2", "95", true},
        {BattleItemType::Exp, 6, "Lv.2", "1/6", "95", true},  // 7 passes 2 and 6: two levels at once
        {BattleItemType::Coin, 3, "Lv.2", "1/6", "98", true},
        {BattleItemType::Coin, 9, "Lv.2", "1/6", "100", true},   // capped at 100
        {BattleItemType::HP, 5, "Lv.2", "1/6", "100", true},     // not counted by the HUD
        {BattleItemType::Exp, 20, "Lv.3", "1/6", "100", false},  // the top level: full bar, text hidden
    };
    for (const Case& c : cases) {
        EventCenter::Instance().Publish(PlayerStatusUI::RewardLandedKey, c.type, c.count);
        EXPECT_EQ(Text(hud->levelTxt), c.level) << static_cast<int>(c.type) << " " << c.count;
        EXPECT_EQ(Text(hud->expTxt), c.exp) << c.count;
        EXPECT_EQ(Text(hud->coinTxt), c.coins) << c.count;
        EXPECT_EQ(Shown(hud->expTxt), c.expTextShown) << c.count;
    }
    EXPECT_FLOAT_EQ(hud->expSlider->Value(), 1.0f);
    EXPECT_FALSE(Shown(hud->equipmentRedPoint.Get()));
    EventCenter::Instance().Publish(PlayerStatusUI::RewardLandedKey, BattleItemType::Equipment, 1);
    EXPECT_TRUE(Shown(hud->equipmentRedPoint.Get()));
    hud->equipmentsBtn->OnClick().Invoke();
    EXPECT_FALSE(Shown(hud->equipmentRedPoint.Get())) << "opening the bag clears the dot";
}

TEST_F(PlayerStatusUITest, ThePriceColourFollowsTheCoinsAndEmptySpansShowNoNumber) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    for (const auto& [coins, usable] :
         {std::pair{5, true}, std::pair{4, false}, std::pair{0, false}, std::pair{60, true}}) {
        Stats().SetGold(coins);
        EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
        EXPECT_EQ(hud->expCostTxt->GetColor(), usable ? hud->usableColor : hud->disableColor) << coins;
    }
    // No hit-point cap and an experience span of 0: both bars read 0, never NaN.
    BattleData* data = mode->GetBattleData();
    data->ExpLevels[Stats().GetLevel()] = Stats().GetExp();
    if (Stats().GetLevel() >= 1) data->ExpLevels[Stats().GetLevel() - 1] = Stats().GetExp();
    Stats().SetHp(0);
    Stats().SetMaxHp(0);
    Stats().SetTempMaxHP(0);
    hud->RefreshHp();
    hud->RefreshExp();
    EXPECT_EQ(hud->hpSlider->Value(), 0.0f);
    EXPECT_EQ(hud->expSlider->Value(), 0.0f);
    // At level 10 the bar is full and the text empty.
    Stats().SetLevel(10);
    hud->RefreshExp();
    EXPECT_EQ(hud->expSlider->Value(), 1.0f);
    EXPECT_EQ(Text(hud->expTxt), "");
    EXPECT_EQ(Text(hud->levelTxt), "Lv.10");
}

TEST(PlayerStatusTimer, TheTimerRoundsMillisecondsUp) {
    for (const auto& [ms, shown] : {std::pair{45000, "45"}, std::pair{44967, "45"}, std::pair{1000, "1"},
                                    std::pair{999, "1"}, std::pair{0, "0"}, std::pair{-33, "0"}}) {
        EXPECT_EQ(PlayerStatusUI::TimerText(ms), shown) << ms;
    }
}

TEST_F(PlayerStatusUITest, WithNoBattleRunningItsPressesAreReportedAndWhatItShowsIsNot) {
    // No battle started: the HUD lays itself out quietly, but a press that has nothing to act on is
    // the missing join of the system it needed, never a button that silently does nothing.
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    hud->startFightBtn->OnClick().Invoke();
    hud->speedBtn->OnClick().Invoke();
    hud->OnClickAddExpBtn();
    EXPECT_EQ(engine::MissingHook::Reported(),
              (std::vector<std::string>{"BattleRuntime.BattleWorld", "BattleRuntime.BattleModeSystem"}));
    engine::MissingHook::Clear();
}

TEST_F(PlayerStatusUITest, TheSpeedToggleStoresTheChoiceAndAppliesItOnlyInAFight) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    world->SetSpeeding(false, true);
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const auto icons = [&] {
        const auto& c = hud->speedBtn->GetNode().Children();
        return std::pair{c[0]->ActiveSelf(), c[1]->ActiveSelf()};
    };
    EXPECT_EQ(icons(), (std::pair{true, false}));
    hud->speedBtn->OnClick().Invoke();  // on, outside a fight: only the setting and the icon
    EXPECT_TRUE(world->IsSpeeding());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(icons(), (std::pair{false, true}));
    engine::Time::SetTimeScale(BattleWorld::SpeedTimeScale);
    hud->speedBtn->OnClick().Invoke();  // off: the normal speed at once
    EXPECT_FALSE(world->IsSpeeding());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(icons(), (std::pair{true, false}));
}

TEST_F(PlayerStatusUITest, TheAdOfferIsOwedFromEveryFourthWaveUntilAnAdIsWatched) {
    StartBattle();
    ASSERT_TRUE(StepUntil<RoundWaitState>());
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The ad reward system finds the open HUD by name as a screen that lays out an offer.
    EXPECT_EQ(dynamic_cast<AdOfferScreen*>(ui.Ui().Get(AdOfferScreen::kPlayerStatusScreen)), hud);
    BattleData* data = mode->GetBattleData();
    for (const auto& [wave, owed] :
         {std::pair{1, false}, std::pair{3, false}, std::pair{4, true}, std::pair{5, true}, std::pair{8, true}}) {
        Stats().SetWave(wave);
        EventCenter::Instance().Publish(RoundEventKeys::RoundWaitStarted);
        EXPECT_EQ(data->NeedShowAD, owed) << wave;
    }
    hud->showRewardAdsBtn->GetNode().SetActive(true);
    hud->showADGroup.Get()->SetActive(true);
    EventCenter::Instance().Publish(EventIds::AdRewarded);
    EXPECT_FALSE(data->NeedShowAD);
    EXPECT_FALSE(Shown(hud->showADGroup.Get()));
}

TEST_F(PlayerStatusUITest, PaddingMovesTheUpperGroupsTopEdgeBelowItsAnchorAndLeavesItsBottom) {
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    engine::RectTransform* group = hud->upGroup.Get();
    ASSERT_NE(group, nullptr);
    const engine::Vector2 lowerLeft = group->OffsetMin();
    // The group's top and bottom are anchored on one line (the screen's top): its height is the span of the two
    // corner offsets.
    ASSERT_EQ(group->AnchorMin().y, group->AnchorMax().y);
    for (const float top : {40.0f, 0.0f, 12.5f}) {
        hud->SetUpPadding(top);
        EXPECT_EQ(group->OffsetMax(), (engine::Vector2{lowerLeft.x, -top})) << top;
        EXPECT_EQ(group->OffsetMin(), lowerLeft) << top;
        EXPECT_FLOAT_EQ(group->Height(), -top - lowerLeft.y) << top << " off the top, the bottom kept";
    }
}

TEST_F(PlayerStatusUITest, TheDebugButtonListensOnlyInDebugBuilds) {
    StartBattle();
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
#if !QUILLFEN_DEBUG_TOOLS
    EXPECT_FALSE(hud->HasDebugListener());
#else
    EXPECT_TRUE(hud->HasDebugListener());
#endif
}

TEST_F(PlayerStatusUITest, ClosingTheHudLeavesNoListenerBehind) {
    StartBattle();
    PlayerStatusUI* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    ui.Ui().Close(PlayerStatusUI::ClassName);
    ui.Engine().AdvanceSeconds(0.3);
    // Every key the HUD listened to goes out again without reaching it.
    for (const EventKey<>& key : {RunEventKeys::CoinChanged, RunEventKeys::ExpChanged, RunEventKeys::HpChanged,
                                  RoundEventKeys::RoundWaitStarted, RoundEventKeys::FightStarted}) {
        EventCenter::Instance().Publish(key);
    }
    EventCenter::Instance().Publish(PlayerStatusUI::RewardLandedKey, BattleItemType::Coin, 1);
    EXPECT_FALSE(ui.Ui().IsOpen(PlayerStatusUI::ClassName));
}

}  // namespace
}  // namespace quillfen::test
