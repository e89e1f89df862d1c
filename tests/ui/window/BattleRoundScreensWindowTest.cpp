// The battle screens of a round in a real window (a private X server) at the
// reference size and two others: the shop, the bench count, the banner, the
// role counter and the rewards screen each draw their panels, texts and icons
// where their templates put them (no golden image: the regions are read back
// and must not be blank).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "support/SdlWindowFixture.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/UIManager.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

struct Size {
    int width, height;
};

class BattleRoundWindow : public test::ScreenWindowFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        BattleRoundPrefabTypes::Register();
        StartScreens();
        test::UseTestTexts(texts_, "Reward");
    }
};

TEST_P(BattleRoundWindow, TheRoundScreensDrawTheirPanelsTextsAndIcons) {
    ASSERT_NE(UIManager::Open<ShopUI>(), nullptr);
    ASSERT_NE(UIManager::Open<KeepGridsUI>(), nullptr);
    FightStartUI::Show(true);
    engine::Node::Ptr ground = AssetBundleManager::InstantiateAsset("Prefab/UI/BattleGroundInfo");
    ASSERT_NE(ground, nullptr);
    ui_->CanvasRoot()->AddChild(std::move(ground));
    for (int i = 0; i < 30; ++i) RunFrame();  // the banner is fully shown from 0.2 s on
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    // The offers are drawn at 0.63 of their 300 x 420 in slots 193 apart, in a row under the top bar; the
    // refresh and lock buttons hang below the row's ends.
    const float slotWidth = 189, slotHeight = 265;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(Drawn(Region(0.5f, 1.0f, -386 + i * 193.0f, -363, slotWidth - 20, slotHeight - 20)), 500)
            << "offer slot " << i;
    }
    EXPECT_GT(Drawn(Region(0.5f, 1.0f, 385, -585, 140, 130)), 500) << "the refresh button with its price";
    EXPECT_GT(Drawn(Region(0.5f, 1.0f, -385, -570, 100, 100)), 500) << "the lock button";
    // The bench (drawn at 0.7 at the bottom right) shows its count above its hand's left end.
    EXPECT_GT(Drawn(Region(0.5f, 0.0f, 380, 329, 90, 40)), 40) << "the bench count";
    EXPECT_GT(Drawn(Region(0.5f, 0.5f, 0, FightStartUI::RestY, 860, 80)), 2000) << "the banner";
    EXPECT_GT(Drawn(Region(0.0f, 0.0f, 220, 70, 200, 60)), 100) << "the role counter";

    UIManager::Close<ShopUI>();
    FightRewardsUI::Show({BattleItemEntry{BattleItemType::Coin, std::nullopt, 5},
                          BattleItemEntry{BattleItemType::Exp, std::nullopt, 2}});
    for (int i = 0; i < 100; ++i) RunFrame();  // the banner has closed itself
    EXPECT_FALSE(UIManager::IsOpen<FightStartUI>());
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    for (const float x : {-95.0f, 95.0f}) {
        EXPECT_GT(Drawn(Region(0.5f, 0.5f, x, 0, 120, 120)), 800) << "a reward view at " << x;
    }
    EXPECT_GT(Drawn(Region(0.5f, 0.5f, 0, 200, 600, 70)), 300) << "the rewards title";
}
INSTANTIATE_TEST_SUITE_P(Displays, BattleRoundWindow,
                         ::testing::Values(Size{1920, 1080}, Size{1280, 960}, Size{2400, 1080}));

}  // namespace
}  // namespace quillfen
