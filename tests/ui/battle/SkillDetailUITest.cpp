// The skill and fate tooltip with its real template: the texts of a skill or
// a fate, the cooldown line, placing at once on a point, and fitting inside
// the screen's edges at every corner.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerDriver.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/widgets/WidgetFixture.h"

namespace quillfen::test {
namespace {

// The skill and the fate are plain members filled with text keys, so a test can change one field,
// such as the cooldown, and show the tooltip again without any config table.
class SkillDetailUITest : public WidgetFixture {
protected:
    void SetUp() override {
        BattleInfoPanelPrefabTypes::Register();
        WidgetFixture::SetUp();
        skill.name = "Skill_Name";
        skill.desc = "Skill_Desc";
        skill.detail = "Skill_Detail";
        fate.name = "Fate_Name";
        fate.desc = "Fate_Desc";
        fate.detail = "Fate_Detail";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Steps one frame of 0.034 s at a time and updates the canvases after each, so that
            // corners read afterwards belong to the current layout. Ten frames make 0.34 s.
            engine_->AdvanceFrames(1, 0.034f);
            engine::Canvas::UpdateCanvases();
        }
    }
    // The screen in pixels: the corners of the tooltip's frame, which covers it.
    static std::array<engine::Vector3, 4> Screen() {
        // The tooltip is opened for this measurement and stays open. In the returned corners, 0 is
        // the lower left and 2 the upper right.
        SkillDetailUI* tip = UIManager::Open<SkillDetailUI>();
        engine::Canvas::UpdateCanvases();
        return engine::RectTransform::Of(tip->Frame())->GetWorldCorners();
    }
    std::array<engine::Vector3, 4> Box(SkillDetailUI& tip) const {
        // Measures the visible box of the tooltip and not its frame, which is as large as the
        // screen.
        return engine::RectTransform::Of(tip.skillCanvasGroup->NodePtr())->GetWorldCorners();
    }
    SkillCfg skill;
    FateCfg fate;
};

TEST_F(SkillDetailUITest, ShowsASkillOrAFateWithTheCooldownLineOnlyForASkillWithACooldown) {
    // The text holds a backslash and an n as two characters. The tooltip must turn them into a
    // real line break, as the expected text shows.
    texts_["Skill_Detail"] = "one\\ntwo";
    struct Case {
        float cooldown;
        bool fate;
        bool cdShown;
        std::string cd;
    } cases[] = {
        {7.5f, false, true, "T(UI_CoolDown)7.5s"},
        {8.0f, false, true, "T(UI_CoolDown)8s"},
        {0.0f, false, false, ""},
        {7.5f, true, false, ""},  // after a skill with its line: the fate hides it
    };
    // The order of the cases matters, because each request refills the tooltip left by the one
    // before.
    for (const Case& c : cases) {
        skill.cooldown = c.cooldown;
        if (c.fate)
            SkillDetailUI::ShowFate(fate, {100, 100, 0}, false);
        else
            SkillDetailUI::ShowSkill(skill, {100, 100, 0}, false);
        SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->skillNameTxt->GetText(), c.fate ? "T(Fate_Name)" : "T(Skill_Name)");
        EXPECT_EQ(tip->skillDecTxt->GetText(), c.fate ? "T(Fate_Desc)" : "T(Skill_Desc)");
        EXPECT_EQ(tip->skillEffectTxt->GetText(), c.fate ? "T(Fate_Detail)" : "one\ntwo");
        EXPECT_EQ(tip->cdTxt->GetNode().ActiveSelf(), c.cdShown) << c.cooldown;
        // The text is compared only when the line is shown; what a hidden line still holds does
        // not matter.
        if (c.cdShown) {
            EXPECT_EQ(tip->cdTxt->GetText(), c.cd);
        }
    }
}

TEST_F(SkillDetailUITest, APointPlacedAtOnceIsNeverShifted) {
    const auto screen = Screen();
    // The point is 20 pixels from both edges, so a wider or taller box reaches past the screen.
    // With the last argument false it must stay there all the same.
    const engine::Vector3 point{screen[2].x - 20, screen[2].y - 20, 0};  // near the top-right corner
    SkillDetailUI::ShowSkill(skill, point, false);
    SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
    // Several frames pass before measuring, so a late move of the box would be noticed.
    Frames(4);
    const auto box = Box(*tip);
    EXPECT_NEAR(box[0].x, point.x, 0.5f) << "the pivot (lower left) on the point";
    EXPECT_NEAR(box[0].y, point.y, 0.5f);
}

TEST_F(SkillDetailUITest, FitsInsideTheScreenAtEveryCorner) {
    const auto screen = Screen();
    // Makes sure that the canvas has a real size; on a collapsed screen the comparisons below
    // would say little.
    ASSERT_GT(screen[2].x - screen[0].x, 1000.0f);
    const float inset = 10;
    struct Corner {
        const char* name;
        float x, y;  // the corner as a fraction of the screen
    } corners[] = {{"lower left", 0, 0}, {"upper left", 0, 1}, {"upper right", 1, 1}, {"lower right", 1, 0}};
    const float w = screen[2].x - screen[0].x, h = screen[2].y - screen[0].y;
    for (const Corner& c : corners) {
        // The point is kept 10 pixels inside each edge. On a width of 1920, for example, the
        // fraction 0 becomes 10 and the fraction 1 becomes 1910.
        const engine::Vector3 point{screen[0].x + std::clamp(c.x * w, inset, w - inset),
                                    screen[0].y + std::clamp(c.y * h, inset, h - inset), 0};
        SkillDetailUI::ShowFate(fate, point, true);
        SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
        ASSERT_NE(tip, nullptr);
        Frames(3);
        // With the last argument true, the box is placed in a later frame. It is measured once
        // that step is done, or the corners would still be those of the old place.
        EXPECT_FALSE(tip->RepositionPending()) << c.name;
        const auto box = Box(*tip);
        EXPECT_GE(box[0].x, screen[0].x - 0.5f) << c.name;
        EXPECT_GE(box[0].y, screen[0].y - 0.5f) << c.name;
        EXPECT_LE(box[2].x, screen[2].x + 0.5f) << c.name;
        EXPECT_LE(box[2].y, screen[2].y + 0.5f) << c.name;
        // It hangs from the point: one of its corners is on it.
        const bool onPoint = std::any_of(box.begin(), box.end(), [&](const engine::Vector3& v) {
            return std::abs(v.x - point.x) < 0.5f && std::abs(v.y - point.y) < 0.5f;
        });
        EXPECT_TRUE(onPoint) << c.name;
    }
}

TEST_F(SkillDetailUITest, TheCloseControlFadesOutAndClosesAndARequestDuringTheFadeKeepsItOpen) {
    SkillDetailUI::ShowSkill(skill, {300, 300, 0}, false);
    // The fade-in is over after these frames, so the full alpha is a known start for the closing
    // fade.
    Frames(10);
    SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
    EXPECT_FLOAT_EQ(tip->skillCanvasGroup->Alpha(), 1.0f);
    PointerDriver pointer;
    pointer.Click({5, 5});  // beside the box
    // One frame of 0.034 s puts the new request early in the fade, before the tooltip is gone.
    Frames(1);
    SkillDetailUI::ShowFate(fate, {300, 300, 0}, false);
    Frames(15);
    // A fatal check, because the lines below go on using the pointer fetched before the fade.
    ASSERT_TRUE(UIManager::IsOpen<SkillDetailUI>()) << "a request early in the fade keeps it open";
    EXPECT_EQ(tip->skillNameTxt->GetText(), "T(Fate_Name)");
    EXPECT_FLOAT_EQ(tip->skillCanvasGroup->Alpha(), 1.0f);
    // The same click with no request after it must close the tooltip, which shows that the first
    // click did start a closing fade.
    pointer.Click({5, 5});
    Frames(15);
    EXPECT_FALSE(UIManager::IsOpen<SkillDetailUI>());
}

}  // namespace
}  // namespace quillfen::test
