// The role detail panel and the two fate panels in a real window (a private X
// server) at the reference size and two others, opened through the UI manager
// from their shipped templates and filled as the battle fills them: every
// named text, picture and button draws where it lies (no golden image: the
// regions are read back and must not be blank) and stays on the screen.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerDriver.h"
#include "support/SdlWindowFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/UIManager.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;

constexpr engine::Rgba8 kBlack{0, 0, 0, 255};

struct Size {
    int width, height;
};

class RoleAndFatePanelsWindow : public test::SdlWindowFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        BattleInfoPanelPrefabTypes::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_, "Archer");
        audio_ = std::make_unique<AudioManager>(AssetBundleManager::Instance());
        audio_->Init(*host_);
        ui_ = std::make_unique<UIManager>(AssetBundleManager::Instance(), *audio_, localization_);
        ui_->Init(*host_);
    }
    void TearDown() override {
        Localization::SetTextRows({});
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
        ui_.reset();
        audio_.reset();
        SdlWindowFixture::TearDown();
    }
    static Rect ScreenRect(const engine::Node& node) { return test::Inset(test::ScreenRectOf(node), 1); }
    // Renders and expects every named part under the screen to draw, inside the window.
    void ExpectDrawn(const UIBase& screen, const std::vector<std::string>& parts) {
        for (int i = 0; i < 15; ++i) RunFrame();  // past every fade-in
        engine::Canvas::UpdateCanvases();
        const engine::RgbaImage frame = RenderFrame();
        for (const std::string& path : parts) {
            const engine::Node* part = screen.GetNode().Find(path);
            ASSERT_NE(part, nullptr) << path;
            EXPECT_TRUE(part->ActiveInHierarchy()) << path;
            const Rect r = ScreenRect(*part);
            EXPECT_GT(frame.CountDifferent(r, kBlack, 24), 20)
                << path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
            EXPECT_GE(r.x, -1.0f) << path;
            EXPECT_GE(r.y, -1.0f) << path;
            EXPECT_LE(r.x + r.width, static_cast<float>(width_) + 1.0f) << path;
            EXPECT_LE(r.y + r.height, static_cast<float>(height_) + 1.0f) << path;
        }
    }

    RoleCfg row_;  // outlives the panel's role
    engine::Node* host_ = nullptr;
    Localization localization_{"English"};
    std::map<std::string, std::string> texts_;
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<UIManager> ui_;
};

TEST_P(RoleAndFatePanelsWindow, TheRoleDetailPanelDrawsTheRolesCardValuesEntriesSlotsAndActions) {
    row_ = *ConfigTables::Get<RoleCfg>("ThunderCaller_2");
    row_.fateIds = std::vector<std::string>{"Fate_Human", "Fate_Orc"};
    RegisterSkillClasses();
    const auto role = RoleEntity::Create(row_, 3);
    RoleDetailUI* panel = UIManager::Open<RoleDetailUI>();
    ASSERT_NE(panel, nullptr);
    panel->Setup(role);
    // Outside a battle no role is the player's to sell: the button is shown as for a role on the bench.
    EXPECT_FALSE(panel->sellBtn->GetNode().ActiveSelf());
    panel->sellBtn->GetNode().SetActive(true);
    ExpectDrawn(*panel, {"Frame",
                         "Frame/Name",
                         "Frame/Card",
                         "Frame/Card/Icon",
                         "Frame/Card/Stars/Star0",
                         "Frame/Card/Stars/Star1",
                         "Frame/Level",
                         "Frame/Skill/Icon",
                         "Frame/Values/healthTxtLabel",
                         "Frame/Values/healthTxt",
                         "Frame/Values/attackSpeedTxt",
                         "Frame/Values/attackRangeTxt",
                         "Frame/Elements/Element0/Label",
                         "Frame/Elements/Element0/Value",
                         "Frame/Elements/Element4/Label",
                         "Frame/Elements/Element4/Value",
                         "Frame/Fates/Fate0/Icon",
                         "Frame/Fates/Fate1/Name",
                         "Frame/Slots/Slot0",
                         "Frame/Slots/Slot5/Overlay",
                         "Frame/CallupBtn/Label",
                         "Frame/SellBtn/Label"});
    // The skill's icon, clicked with the mouse, opens the skill's tip beside the panel, with its name drawn.
    ASSERT_NE(panel->skillItem.Get(), nullptr);
    test::PointerDriver pointer;
    pointer.ClickOn(panel->skillItem->GetNode());
    ASSERT_TRUE(ui_->IsOpen(SkillDetailUI::ClassName)) << "the skill icon opens its tip";
    auto* tip = UIManager::Get<SkillDetailUI>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->skillNameTxt.Get(), nullptr);
    EXPECT_FALSE(tip->skillNameTxt->GetText().empty());
    ExpectDrawn(*tip, {tip->skillNameTxt->GetNode().Path().substr(tip->GetNode().Path().size() + 1)});
}

TEST_P(RoleAndFatePanelsWindow, TheFatePanelsDrawARowAndTheirHideButtons) {
    for (FatePanelBase* panel :
         std::vector<FatePanelBase*>{UIManager::Open<PlayerFateUI>(), UIManager::Open<EnemyFateUI>()}) {
        ASSERT_NE(panel, nullptr);
        // Outside a battle there are no fates: the row template itself stands in for the first row.
        FateDetailItem* row = panel->fateItemTmpl.Get();
        ASSERT_NE(row, nullptr);
        row->GetNode().SetActive(true);
        row->Setup(*ConfigTables::Get<FateCfg>("Fate_Human"), 4, 1);
        panel->hideBtn->GetNode().SetActive(true);
        ExpectDrawn(*panel, {"Frame/Item", "Frame/Item/Icon", "Frame/Item/Name", "Frame/Item/Count",
                             "Frame/Item/Pips/Pip2", "Frame/Item/Full/Full1", "HideBtn", "HideBtn/HideImg"});
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, RoleAndFatePanelsWindow,
                         ::testing::Values(Size{1920, 1080}, Size{1280, 960}, Size{2400, 1080}));

}  // namespace
}  // namespace quillfen
