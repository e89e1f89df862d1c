// The battle info panels in a real window (a private X server) at the
// reference size and two others: the damage panel draws its frame, a row's
// name and total, its stars and bar (filled to its fraction), and its fold
// button (no golden image: the regions are read back and must not be blank);
// the tooltip draws its box and texts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "config/SkillCfg.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlWindowFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/UIManager.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

struct Size {
    int width, height;
};

// The damage panel template's colours: its frame, a row's stars and its bar's fill.
constexpr engine::Rgba8 kDamageFrame{41, 46, 66, 255};
constexpr engine::Rgba8 kDamageStar{255, 209, 64, 255};
constexpr engine::Rgba8 kDamageFill{242, 115, 64, 255};

class BattleInfoPanelsWindow : public test::ScreenWindowFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        BattleInfoPanelPrefabTypes::Register();
        StartScreens();
        test::UseTestTexts(texts_, "Archer");
    }
};

TEST_P(BattleInfoPanelsWindow, TheDamagePanelDrawsItsRowsAndButtons) {
    DamageStatisticUI* panel = UIManager::Open<DamageStatisticUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CurrentState(), "Open");
    // The row template itself stands in for the first row.
    DamageStatisticItem* row = panel->damageTmpl.Get();
    ASSERT_NE(row, nullptr);
    // With no row the frame draws nothing (no empty box beside the board).
    for (int i = 0; i < 3; ++i) RunFrame();
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -318, 300, 300)), 1500) << "no frame without a row";
    row->GetNode().SetActive(true);
    row->SetMax(200.0f);
    row->SetData("Archer", 150.0f, 3);
    panel->FitFrame();
    for (int i = 0; i < 3; ++i) RunFrame();
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    // The frame hangs from 125 below the middle at the left edge; its one row has two lines: the name and
    // the total above, the stars and the bar (three quarters full) below. The row's parts are told apart
    // from the frame's own colour, so a frame with nothing drawn in it fails them.
    const auto onFrame = [&](const engine::Rect& r) { return frame_.CountDifferent(r, kDamageFrame, 24); };
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 210, -150, 360, 44)), 5000) << "the frame, as tall as its one row";
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -350, 300, 300)), 1500) << "and no taller";
    EXPECT_GT(onFrame(Region(0.0f, 0.5f, 70, -139, 80, 24)), 60) << "the row's name";
    EXPECT_GT(onFrame(Region(0.0f, 0.5f, 355, -139, 70, 24)), 60) << "the total";
    EXPECT_GT(frame_.CountNear(Region(0.0f, 0.5f, 54, -157, 48, 12), kDamageStar, 40), 60) << "the stars";
    EXPECT_GT(frame_.CountNear(Region(0.0f, 0.5f, 190, -157, 200, 8), kDamageFill, 40), 300) << "the bar's fill";
    const engine::Rect pastFill = Region(0.0f, 0.5f, 350, -157, 60, 8);
    EXPECT_GT(onFrame(pastFill), 100) << "the bar runs on past the fill";
    EXPECT_LT(frame_.CountNear(pastFill, kDamageFill, 40), 20) << "the fill stops at its fraction";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 428, -173, 40, 80)), 600) << "the fold button";

    panel->BtnClickFade();
    RunFrame();
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 24, -173, 40, 80)), 600) << "the open button of the folded panel";
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -318, 300, 300)), 1500) << "the folded frame is gone";
}
TEST_P(BattleInfoPanelsWindow, TheTooltipDrawsItsBoxAndTexts) {
    SkillCfg skill;
    skill.name = "Skill_Name";
    skill.desc = "Skill_Desc";
    skill.detail = "Skill_Detail";
    skill.cooldown = 7.5f;
    // Placed at the screen's centre: the box stands up and to the right of it.
    SkillDetailUI* tip = UIManager::Open<SkillDetailUI>();
    ASSERT_NE(tip, nullptr);
    engine::Canvas::UpdateCanvases();
    const auto screen = engine::RectTransform::Of(tip->Frame())->GetWorldCorners();
    SkillDetailUI::ShowSkill(skill, (screen[0] + screen[2]) * 0.5f, false);
    for (int i = 0; i < 15; ++i) RunFrame();  // faded in
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    EXPECT_GT(Drawn(Region(0.5f, 0.5f, 230, 60, 420, 100)), 10000) << "the box";
    EXPECT_GT(Drawn(Region(0.5f, 0.5f, 100, 150, 160, 30)), 60) << "the name";
}
INSTANTIATE_TEST_SUITE_P(Displays, BattleInfoPanelsWindow,
                         ::testing::Values(Size{1920, 1080}, Size{1280, 960}, Size{2400, 1080}));

}  // namespace
}  // namespace quillfen
