// The battle info panels in a real window (a private X server) at the
// reference size and two others: the damage panel draws its frame, a row's
// name, stars, bar and total, and its fold button (no golden image: the
// regions are read back and must not be blank); the tooltip draws its box
// and texts.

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
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -298, 300, 300)), 1500) << "no frame without a row";
    row->GetNode().SetActive(true);
    row->SetMax(200.0f);
    row->SetData("Archer", 150.0f, 3);
    panel->FitFrame();
    for (int i = 0; i < 3; ++i) RunFrame();
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 210, -130, 360, 44)), 5000) << "the frame, as tall as its one row";
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -330, 300, 300)), 1500) << "and no taller";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 100, -124, 120, 30)), 60) << "the row's name";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 226, -124, 50, 14)), 60) << "the stars";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 270, -124, 70, 10)), 300) << "the bar's fill";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 350, -124, 60, 30)), 60) << "the total";
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 428, -153, 40, 80)), 600) << "the fold button";

    panel->BtnClickFade();
    RunFrame();
    engine::Canvas::UpdateCanvases();
    frame_ = RenderFrame();
    EXPECT_GT(Drawn(Region(0.0f, 0.5f, 24, -153, 40, 80)), 600) << "the open button of the folded panel";
    EXPECT_LT(Drawn(Region(0.0f, 0.5f, 210, -298, 300, 300)), 1500) << "the folded frame is gone";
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
