// The trader screen over a real explore run: the trader system opens it, its
// goods sell through the trader system and the run's coins, its ad offer goes
// through the real ad reward system and scripted networks, and leaving lets
// the run go on.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStats.h"
#include "config/BattleItemCfg.h"
#include "config/BattleItemType.h"
#include "core/LocalizedText.h"
#include "config/TextCfg.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/EventIds.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/explore/ExploreRunScreensFixture.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/TraderItem.h"
#include "ui/widgets/IEquipmentTip.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen::test {
namespace {

class TraderScreenTest : public ExploreRunScreensFixture {
protected:
    // A visit of the shipped peddler with three goods (base prices 4, 6 and 6) at the factor.
    TraderUI* Visit(float factor = 1.0f) {
        EXPECT_NO_FATAL_FAILURE(StartRun());
        if (!mode) return nullptr;
        trader->OpenTrader("TR_Peddler", {"BI_HP_3", "BI_Income_1", "BI_Interest_5"}, factor);
        Frames();
        TraderUI* screen = UIManager::Get<TraderUI>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    TraderItem& Slot(TraderUI& screen, std::size_t i) { return *screen.items[i].Get(); }
    int Loads() const { return static_cast<int>(std::count(adCalls.begin(), adCalls.end(), "A.load")); }
    // A video loaded and the ad reward system's next frame.
    void VideoLoads() {
        networkA->rewarded.RaiseLoaded();
        adRewards->FrameUpdate();
        Frames();
    }
};

TEST_F(TraderScreenTest, TheGoodsSellThroughTheTraderSystemAndTheRunsCoins) {
    TraderUI* screen = Visit(1.5f);
    ASSERT_NE(screen, nullptr);
    const TraderInfoCfg* row = ConfigTables::Get<TraderInfoCfg>("TR_Peddler");
    EXPECT_EQ(TextOf(screen->titleTxt), "T(" + row->name + ")");
    EXPECT_EQ(TextOf(screen->desTxt), "T(" + row->desc + ")");
    // Prices at the visit's factor, half to even: 4 x 1.5 = 6, 6 x 1.5 = 9.
    EXPECT_EQ(TextOf(Slot(*screen, 0).priceTxt), "6");
    EXPECT_EQ(TextOf(Slot(*screen, 1).priceTxt), "9");
    // Slots the goods do not reach keep their template state.
    ASSERT_GT(screen->items.size(), 3u);
    EXPECT_EQ(Slot(*screen, 3).GetItemCfg(), nullptr);
    EXPECT_TRUE(Shown(Slot(*screen, 3).buyBtn.Get()));

    mode->GetRunStats().SetGold(10);
    EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    EXPECT_EQ(Slot(*screen, 1).priceTxt->GetColor(), UiFormat::RunPriceColor(true));
    const int hp = mode->GetRunStats().GetHp();
    pointer->ClickOn(Slot(*screen, 0).buyBtn->GetNode());
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 4);
    EXPECT_GE(mode->GetRunStats().GetHp(), hp) << "the good was granted";
    EXPECT_TRUE(Shown(Slot(*screen, 0).soldOutTxt.Get()));
    EXPECT_FALSE(Shown(Slot(*screen, 0).buyBtn.Get()));
    EXPECT_FLOAT_EQ(Slot(*screen, 0).iconImg->Alpha(), 0.5f);
    EXPECT_EQ(Slot(*screen, 1).priceTxt->GetColor(), UiFormat::RunPriceColor(false)) << "recoloured after the payment";
    EXPECT_TRUE(Shown(Slot(*screen, 1).buyBtn.Get()));

    // Too few coins: refused, nothing paid, the good stays on sale.
    pointer->ClickOn(Slot(*screen, 1).buyBtn->GetNode());
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 4);
    EXPECT_FALSE(Shown(Slot(*screen, 1).soldOutTxt.Get()));
    EXPECT_EQ(trader->GetGoods()[1], "BI_Income_1");

    // A second purchase once the coins cover it.
    mode->GetRunStats().SetGold(9);
    pointer->ClickOn(Slot(*screen, 1).buyBtn->GetNode());
    EXPECT_EQ(mode->GetRunStats().GetCoin(), 0);
    EXPECT_TRUE(Shown(Slot(*screen, 1).soldOutTxt.Get()));
    EXPECT_FALSE(Shown(Slot(*screen, 2).soldOutTxt.Get()));
    EXPECT_EQ(trader->GetGoods(), (std::vector<std::string>{"", "", "BI_Interest_5"}));
}

// The interest good says the rate it adds and where the run's interest stops: at the cap a higher rate pays
// nothing more, and the good, bought there, leaves the next pay as it was.
TEST_F(TraderScreenTest, TheInterestGoodSaysWhereTheInterestStops) {
    TraderUI* screen = Visit();
    ASSERT_NE(screen, nullptr);
    TraderItem& interest = Slot(*screen, 2);
    ASSERT_NE(interest.GetItemCfg(), nullptr);
    ASSERT_EQ(interest.GetItemCfg()->type, BattleItemType::Interest);
    const RunStats& stats = mode->GetRunStats();
    const int cap = stats.GetMaxInterestIncome() + stats.GetTempMaxInterestIncome();
    ASSERT_GT(cap, 0);
    ASSERT_NE(interest.itemView->nameTxt.Get(), nullptr);
    EXPECT_TRUE(Shown(interest.itemView->nameTxt.Get()));
    EXPECT_EQ(TextOf(interest.itemView->nameTxt),
              LocalizedText::Format(TraderItem::InterestCapKey,
                                    {std::to_string(interest.GetItemCfg()->count), std::to_string(cap)}));
    // The other goods keep their plain names.
    EXPECT_EQ(TextOf(Slot(*screen, 0).itemView->nameTxt).find(std::string(TraderItem::InterestCapKey)),
              std::string::npos);

    // Bought at the cap, as the player does: paid, and the next pay is what it was.
    mode->GetRunStats().SetGold(100);
    EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    const int before = mode->GetInterest();
    ASSERT_EQ(before, cap);
    pointer->ClickOn(interest.buyBtn->GetNode());
    EXPECT_LT(mode->GetRunStats().GetCoin(), 100) << "the good was paid";
    EXPECT_EQ(mode->GetInterest(), before) << "interest stops at the cap, as the good said";
}

// Every shipped trader with as many of its goods as the screen has slots (the first bought), in the game's own
// texts in English and in the longest languages, at the game's fonts and every window size: nothing is cut,
// overlaps or leaves the window, and every text reads large enough.
TEST_F(TraderScreenTest, EveryShippedTraderReadsWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    // A good's tip is the equipment screens' (the game registers them with every screen).
    EquipmentPrefabTypes::Register();
    ASSERT_NO_FATAL_FAILURE(StartRun());
    const auto settle = [this](int width, int height) {
        SetResolution(width, height);
        Frames();
        engine_->AdvanceSeconds(0.3);
        engine::Canvas::UpdateCanvases();
    };
    std::vector<std::string> faults;
    int tips = 0;
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        for (const TraderInfoCfg* row : ConfigTables::GetAll<TraderInfoCfg>()) {
            const std::string where = row->id + " " + test::LanguageName(language);
            SetResolution(1920, 1080);
            mode->GetRunStats().SetGold(999);
            std::vector<std::string> goods(row->itemIds.begin(),
                                           row->itemIds.begin() + std::min<std::size_t>(row->itemIds.size(), 5));
            trader->OpenTrader(row->id, goods, 1.0f);
            Frames();
            TraderUI* screen = UIManager::Get<TraderUI>();
            ASSERT_NE(screen, nullptr) << where;
            pointer->ClickOn(Slot(*screen, 0).buyBtn->GetNode());
            Frames();
            for (std::string& fault : test::LayoutCheck::AtEverySize("trader " + where, screen->GetNode(), settle)) {
                faults.push_back(std::move(fault));
            }
            // A good's picture tapped opens its tip beside it, clear of the trader's title and words.
            for (std::size_t i = 1; i < screen->items.size(); ++i) {
                SetResolution(1920, 1080);
                Frames();
                TraderItem& slot = Slot(*screen, i);
                if (!slot.itemView.Get() || !slot.itemView->GetNode().ActiveInHierarchy()) continue;
                pointer->ClickOn(slot.itemView->GetNode());
                Frames();
                UIBase* tip = UIManager::Current().Get(IEquipmentTip::ScreenName);
                if (!tip) continue;
                ++tips;
                for (std::string& fault : test::LayoutCheck::AtEverySize("trader tip " + std::to_string(i) + " " + where,
                                                                        tip->GetNode(), settle)) {
                    // A pop-up opened beside what was tapped lies over the goods' controls until tapped away.
                    const std::size_t on = std::min(fault.find(" covers button "), fault.find(" lies on button "));
                    if (on != std::string::npos && fault.find("EquipmentTipUI/") < on &&
                        fault.find("EquipmentTipUI/", on) == std::string::npos) {
                        continue;
                    }
                    faults.push_back(std::move(fault));
                }
                UIManager::Current().Close(IEquipmentTip::ScreenName);
                Frames();
                engine_->AdvanceSeconds(0.5);
                break;
            }
            SetResolution(1920, 1080);
            Frames();
            pointer->ClickOn(screen->finishBtn->GetNode());
            Frames();
            engine_->AdvanceSeconds(0.5);
        }
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
    EXPECT_GT(tips, 0) << "no trader's good opened its tip";
}

TEST_F(TraderScreenTest, LeavingWithGoodsUnboughtClosesTheScreenAndTheRunGoesOn) {
    TraderUI* screen = Visit();
    ASSERT_NE(screen, nullptr);
    requests.clear();
    pointer->ClickOn(screen->finishBtn->GetNode());
    Seconds(0.3);
    EXPECT_FALSE(UIManager::IsOpen<TraderUI>());
    // The run completed its round: the round's screens were closed and the run was stored.
    EXPECT_NE(std::find(requests.begin(), requests.end(), "close ShopUI"), requests.end());
    EXPECT_TRUE(SaveFileManager::Instance().Load<ExploreData>());
    // The next visit is a new screen with its own slots.
    trader->OpenTrader("TR_Peddler", {"BI_HP_3"}, 1.0f);
    Frames();
    TraderUI* next = UIManager::Get<TraderUI>();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(Shown(Slot(*next, 0).soldOutTxt.Get()));
}

TEST_F(TraderScreenTest, TheAdIsOfferedOncePerVisitAndPaysCoins) {
    TraderUI* screen = Visit();
    ASSERT_NE(screen, nullptr);
    const int loadsAtOpen = Loads();
    EXPECT_GE(loadsAtOpen, 1) << "no video was ready: the screen asked for one";
    EXPECT_FALSE(Shown(screen->showADGroup.Get()));
    EXPECT_FALSE(screen->AdOffered());

    // The video arrives while the screen is open: the offer shows, once.
    VideoLoads();
    EXPECT_TRUE(Shown(screen->showADGroup.Get()));
    EXPECT_TRUE(screen->AdOffered());
    screen->ShowADGroup();
    EXPECT_TRUE(Shown(screen->showADGroup.Get()));

    // Watched to its reward: 3 to 5 coins, the offer gone, a price that became affordable turns white.
    mode->GetRunStats().SetGold(2);
    EventCenter::Instance().Publish(RunEventKeys::CoinChanged);
    ASSERT_EQ(Slot(*screen, 0).priceTxt->GetColor(), UiFormat::RunPriceColor(false));
    pointer->ClickOn(screen->showRewardAdsBtn->GetNode());
    EXPECT_EQ(std::count(adCalls.begin(), adCalls.end(), "A.show"), 1);
    networkA->rewarded.RaiseRewarded();
    networkA->rewarded.RaiseClosed();
    adRewards->FrameUpdate();
    Frames();
    const int coins = mode->GetRunStats().GetCoin();
    EXPECT_GE(coins, 5);
    EXPECT_LE(coins, 7);
    EXPECT_FALSE(Shown(screen->showADGroup.Get()));
    EXPECT_EQ(Slot(*screen, 0).priceTxt->GetColor(), UiFormat::RunPriceColor(true));

    // A later video does not bring the offer back during this visit.
    adRewards->FrameUpdate();
    VideoLoads();
    EXPECT_FALSE(Shown(screen->showADGroup.Get()));
}

TEST_F(TraderScreenTest, AnotherScreensAdRewardHidesAnOfferNotYetShownWhichCanStillComeOnce) {
    TraderUI* screen = Visit();
    ASSERT_NE(screen, nullptr);
    EventCenter::Instance().Publish(EventIds::AdRewarded);
    EXPECT_FALSE(Shown(screen->showADGroup.Get()));
    EXPECT_FALSE(screen->AdOffered());
    VideoLoads();
    EXPECT_TRUE(Shown(screen->showADGroup.Get()));
}

TEST_F(TraderScreenTest, AVideoReadyAtOnceIsOfferedWhenTheScreenOpens) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    AdService::Instance().LoadRewardedVideo();
    networkA->rewarded.RaiseLoaded();
    ASSERT_TRUE(AdService::Instance().IsRewardedVideoReady());
    const int loads = Loads();
    trader->OpenTrader("TR_Peddler", {"BI_HP_3"}, 1.0f);
    TraderUI* screen = UIManager::Get<TraderUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->AdOffered());
    EXPECT_TRUE(Shown(screen->showADGroup.Get()));
    Frames();
    EXPECT_FALSE(screen->AdShowPending());
    EXPECT_TRUE(Shown(screen->showADGroup.Get()));
    EXPECT_EQ(Loads(), loads) << "a ready video asks for no other";
}

}  // namespace
}  // namespace quillfen::test
