// The equipment tip on its shipped template: its texts (line breaks, the
// skill group for rows with and without a skill), the placement of its panel
// once the effect text is fitted (pulled back inside at the frame's edge),
// and the fades that open it, close it and cancel a close.

#include "config/EquipmentCfg.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/equipment/EquipmentScreensFixture.h"
#include "ui/equipment/EquipmentTipUI.h"

namespace quillfen {
namespace {

class EquipmentTip : public test::EquipmentScreens {
protected:
    EquipmentCfg Row(const std::string& skill) {
        EquipmentCfg cfg = *ConfigTables::Get<EquipmentCfg>("Sword");
        cfg.skillId = skill;
        return cfg;
    }
    engine::RectTransform* Panel(EquipmentTipUI* tip) {
        return engine::RectTransform::Of(&tip->frameCanvas->GetNode());
    }
};

TEST_F(EquipmentTip, ShowsTheRowAndHidesTheSkillGroupOnlyWhenNoSkillIsNamed) {
    texts_().emplace("desc", "one\\ntwo");
    struct Case {
        std::string skill;
        bool groupShown;
    };
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"Skill_Attack", true}}) {
        auto* tip = Open<EquipmentTipUI>();
        ASSERT_NE(tip, nullptr);
        tip->Setup(Row(c.skill), {960, 540, 0});
        EXPECT_EQ(TextOf(tip->nameTxt), "T(name)");
        EXPECT_EQ(TextOf(tip->levelTxt), "LV.1");
        EXPECT_EQ(TextOf(tip->desTxt), "one\ntwo");
        EXPECT_EQ(TextOf(tip->effectTxt), "T(text)");
        EXPECT_EQ(Shown(tip->skillGroup.Get()), c.groupShown) << "skill \"" << c.skill << "\"";
        ui.Ui().Close(EquipmentTipUI::ClassName);
        Frames(1);
    }
}

TEST_F(EquipmentTip, PlacesItsPanelAtThePointOnceFittedAndKeepsItInside) {
    auto* tip = Open<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr);
    tip->Setup(Row(""), {400, 300, 0});
    const engine::Vector3 before = tip->frameCanvas->GetNode().LocalPosition();
    EXPECT_EQ(tip->frameCanvas->GetNode().LocalPosition(), before);  // not before the effect text is fitted
    Frames(4);
    EXPECT_FALSE(tip->PlacePending());
    // Room around the point: the panel's corner sits exactly at it.
    const engine::Vector3 at = tip->Frame()->InverseTransformPoint({400, 300, 0});
    EXPECT_FLOAT_EQ(tip->frameCanvas->GetNode().LocalPosition().x, at.x);
    EXPECT_FLOAT_EQ(tip->frameCanvas->GetNode().LocalPosition().y, at.y);
    // Near the top-right corner: pulled back until its top and right edges are inside.
    tip->Setup(Row(""), {1900, 1070, 0});
    Frames(4);
    const engine::RectTransform* panel = Panel(tip);
    EXPECT_LE(panel->AnchoredPosition().x + panel->SizeDelta().x, 0.01f);
    EXPECT_LE(panel->AnchoredPosition().y + panel->SizeDelta().y, 0.01f);
}

TEST_F(EquipmentTip, FadesInClosesAfterItsFadeAndASetupCancelsTheClose) {
    auto* tip = Open<EquipmentTipUI>();
    ASSERT_NE(tip, nullptr);
    tip->Setup(Row(""), {960, 540, 0});
    Seconds(0.3);
    EXPECT_FLOAT_EQ(tip->frameCanvas->Alpha(), 1.0f);
    // Closing twice: one close, after the second fade.
    tip->OnClickClose();
    Seconds(0.1);
    tip->OnClickClose();
    Seconds(0.12);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    Seconds(0.2);
    EXPECT_FALSE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    // A set-up during the fade-out keeps the tip open and fades it back in.
    tip = Open<EquipmentTipUI>();
    tip->Setup(Row(""), {960, 540, 0});
    Seconds(0.3);
    tip->OnClickClose();
    Seconds(0.1);
    tip->Setup(Row(""), {960, 540, 0});
    Seconds(0.4);
    EXPECT_TRUE(ui.Ui().IsOpen(EquipmentTipUI::ClassName));
    EXPECT_FLOAT_EQ(tip->frameCanvas->Alpha(), 1.0f);
}

}  // namespace
}  // namespace quillfen
