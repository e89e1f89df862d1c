// The explore dialog screens in a real window (a private X server), from
// their shipped templates: the dialog screen with its option buttons and the
// dialog result screen with each of its six result groups. The frame read
// back shows every text and image the screen filled drawn where its widget
// lies, with the shipped sprites and the real fonts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "explore/dialog/DialogResultInfo.h"
#include "support/SdlWindowFixture.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ResultSelectGroups.h"
#include "ui/explore/ResultShowGroups.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ItemView.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;
using engine::Rgba8;

// Places shipped dialog templates on a bare canvas, fills them through their Setup and compares
// both the widgets' strings and the pixels of the frame read back. Each case follows the same
// path: Open or ShowResult puts up a screen, Render stores its picture in frame_, and ExpectDrawn
// and ExpectText measure widgets against that picture. A check therefore needs a Render after the
// last change to the screen, and Close has to come before the next screen is opened, as all of
// them share one canvas.
class DialogScreensWindow : public test::SdlWindowFixture {
protected:
    void SetUp() override {
        // The size is fixed, and the pixel floors in the tests are counts for this size.
        if (!OpenWindow(1920, 1080)) return;
        ExploreDialogScreens::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
        // These entries are added after UseTestTexts, yet the tests expect them on screen, so that
        // call has to work on this map itself and not on a copy. Keys without an entry, such as
        // Dialog_Title, are expected to appear as the key.
        texts_["UI_dialog_icon_2"] = "Gained {0} coins";
        texts_["UI_Gem_Add"] = "Gems +{0}%";
        texts_["UI_dialog_upgradeRole"] = "{0} gained a star";
        texts_["UI_Add"] = "+{0}";
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        // Brings the canvas up to date once before any template is placed under it.
        engine::Canvas::UpdateCanvases();
        dialog_.name = "Dialog_Title";
        dialog_.content = "Dialog_Desc";
    }
    void TearDown() override {
        test::StopScreenAssets();
        SdlWindowFixture::TearDown();
    }

    // Gives null both when the template can't be placed and when its root lacks the Screen
    // component. It overwrites screen_ without destroying what was there, so an earlier screen
    // must be closed first.
    template <class Screen>
    Screen* Open(const std::string& path) {
        screen_ = test::PlaceShipped(*canvas_, path);
        return screen_ ? screen_->GetComponent<Screen>() : nullptr;
    }
    // Runs 20 frames before the read-back so that the screen has settled. The picture is a
    // snapshot: later changes to widgets don't reach frame_ until the next call.
    void Render(const std::string& name) {
        for (int i = 0; i < 20; ++i) RunFrame();
        frame_ = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            frame_.SavePng(std::string(dir) + "/dialog-" + name + ".png");
        }
    }
    // Destroys at once rather than at the end of a frame, so the next screen starts on an empty
    // canvas. Group and widget pointers taken from the old screen are invalid afterwards; a second
    // call does nothing.
    void Close() {
        if (screen_) screen_->DestroyImmediate();
        screen_ = nullptr;
    }
    // The widget's rectangle in screen pixels (the canvas's origin is the middle of the screen).
    Rect RectOf(const engine::Component& widget) const {
        const auto* rect = engine::RectTransform::Of(&widget.GetNode());
        // A widget without a rectangle yields an empty one, which holds no pixels and so can't
        // reach a positive floor.
        if (!rect) return {};
        const auto c = rect->GetWorldCorners();
        // With canvasOrigin_ false the corners are taken as screen pixels unchanged; with true,
        // half the window is added, 960 and 540 at this size.
        const float ox = canvasOrigin_ ? width_ / 2.0f : 0.0f;
        const float oy = canvasOrigin_ ? height_ / 2.0f : 0.0f;
        // Corners 0 and 2 are diagonal opposites, so their difference is the width and height.
        return {c[0].x + ox, c[0].y + oy, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // A text or image is drawn: enough of its rectangle differs from the panel behind it.
    void ExpectDrawn(const engine::Component* widget, const std::string& what, int atLeast = 60) {
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // check.
        ASSERT_NE(widget, nullptr) << what;
        EXPECT_TRUE(widget->GetNode().ActiveInHierarchy()) << what;
        EXPECT_GE(frame_.CountDifferent(RectOf(*widget), kPanel, 40), atLeast) << what;
    }
    // Checks the exact string first, then that its glyphs reached the frame, with the default
    // floor of 60 pixels.
    void ExpectText(const engine::ComponentRef<engine::Text>& text, const std::string& shown, const std::string& what) {
        ASSERT_NE(text.Get(), nullptr) << what;
        EXPECT_EQ(text->GetText(), shown) << what;
        ExpectDrawn(text.Get(), what);
    }
    // The screen gets the address of dialog_, which is a fixture member so that it outlives the
    // screen. Callers must test the result for null before rendering.
    DialogResultUI* ShowResult(const DialogResultInfo& info) {
        auto* screen = Open<DialogResultUI>("Prefab/UI/DialogResultUI");
        if (!screen) return nullptr;
        screen->Setup(&dialog_, info);
        return screen;
    }

    // Has to equal the colour behind the widgets in the templates. With any other value the bare
    // background would count as drawn and the floors would prove nothing.
    static constexpr Rgba8 kPanel{29, 32, 42, 255};
    engine::Node* host_ = nullptr;
    engine::Node* canvas_ = nullptr;
    // The screen now under canvas_, or null after Close.
    engine::Node* screen_ = nullptr;
    bool canvasOrigin_ = false;
    DialogInfoCfg dialog_;
    std::map<std::string, std::string> texts_;
    engine::RgbaImage frame_;
};

TEST_F(DialogScreensWindow, TheDialogScreenDrawsItsTextsAndOptionButtons) {
    const auto& rows = ConfigTables::GetAll<DialogResultCfg>();
    ASSERT_GE(rows.size(), 3u);
    // Real row ids are used because the screen receives only ids and has to look up each option's
    // text itself.
    const std::vector<std::string> options{rows[0]->id, rows[1]->id, rows[2]->id};
    auto* screen = Open<DialogUI>("Prefab/UI/DialogUI");
    ASSERT_NE(screen, nullptr);
    screen->Setup(dialog_, options);
    Render("dialog");
    ExpectText(screen->titleTxt, "Dialog_Title", "title");
    ExpectText(screen->desTxt, "Dialog_Desc", "description");
    ASSERT_EQ(screen->choiceContent->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* button = screen->choiceContent->Child(i);
        // The floor is far above that of a text because a button's image fills a large area, while
        // glyphs cover little of theirs.
        ExpectDrawn(button->GetComponent<engine::Image>(), "button " + std::to_string(i), 20000);
        // The label is compared with the row's raw optionText, and in the order the options were
        // passed.
        ExpectText(engine::ComponentRef<engine::Text>(button->FindChild("Text")->GetComponent<engine::Text>()),
                   rows[i]->optionText, "label " + std::to_string(i));
    }
}

TEST_F(DialogScreensWindow, TheResultScreenDrawsEachGroup) {
    const RoleCfg* star2 = ConfigTables::Get<RoleCfg>("ThunderCaller_2");
    const RoleCfg* star1 = ConfigTables::Get<RoleCfg>("ThunderCaller_1");
    const EquipmentCfg* sword = ConfigTables::Get<EquipmentCfg>("Sword_1");
    const EquipmentCfg* shield = ConfigTables::Get<EquipmentCfg>("Shield_1");
    // Stops here if a shipped row is missing, so that no null config ends up in a payload below.
    ASSERT_TRUE(star2 && star1 && sword && shield);

    {  // resources
        DialogResultInfo info(DialogResTypes::Coin, "Result_Text", false);
        // Fills the {0} of "Gained {0} coins", which gives "Gained 3 coins".
        info.value = 3;
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("resources");
        ExpectText(screen->titleTxt, "Dialog_Title", "title");
        ExpectText(screen->resTxt, "Result_Text", "result");
        // The cast doubles as a check that the result type chose the right group: another group's
        // class gives null.
        auto* group = dynamic_cast<ResultResourceGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        ExpectDrawn(group->icon.Get(), "resource icon", 4000);
        ExpectText(group->desc, "Gained 3 coins", "resource sentence");
        Close();
    }
    {  // honor
        DialogResultInfo info(DialogResTypes::AddHonor, "Result_Text", false);
        info.payload = std::string("Honor_Arms");
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("honor");
        auto* group = dynamic_cast<ResultAddHonorGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        ExpectDrawn(group->desc.Get(), "honor description");
        // The 25 is not set here but comes from the shipped data for Honor_Arms, so a change to
        // that data changes this text.
        ExpectText(group->rewardTxt, "Gems +25%", "honor reward");
        Close();
    }
    {  // random role
        DialogResultInfo info(DialogResTypes::UpgradeRandomRole, "Result_Text", false);
        info.payload = star2;
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("random-role");
        auto* group = dynamic_cast<ResultRandomRoleGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        ExpectText(group->decTxt, star2->name + " gained a star", "role sentence");
        ExpectDrawn(group->roleView->iconImg.Get(), "role icon", 4000);
        Close();
    }
    {  // role selection
        DialogResultInfo info(DialogResTypes::SelectGainRole, "Result_Text", true);
        // The number of roles to pick, shown as the second figure of the counter: "(0/1)" before
        // any tap.
        info.value = 1;
        // The same role is offered twice on purpose of the list's order: candidates are told apart
        // by position, and the first two are checked below.
        info.payload = std::vector<const RoleCfg*>{star2, star1, star2};
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("select-role");
        auto* group = dynamic_cast<ResultSelectRoleGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        ExpectText(group->decTxt, "UI_dialog_select_gain_role (0/1)", "selection counter");
        for (std::size_t i = 0; i < 2; ++i) {
            auto* view = group->list->Child(i)->GetComponent<RoleView>();
            ASSERT_NE(view, nullptr);
            ExpectDrawn(view->iconImg.Get(), "candidate icon " + std::to_string(i), 4000);
            ExpectDrawn(view->nameTxt.Get(), "candidate name " + std::to_string(i), 20);
        }
        Close();
    }
    {  // role selection with a reward, one pick made
        DialogResultInfo info(DialogResTypes::SelectLoseRoleInterest, "Result_Text", true);
        info.value = 1;
        info.rewardType = 3;
        // The two lists run in parallel: star1 is worth 2 and star2 is worth 4.
        info.payload = RoleRewardCandidates{{star1, star2}, {2, 4}};
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        RunFrame();
        auto* group = dynamic_cast<ResultSelectRoleRewardGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        // The candidate cells must exist and be laid out before one is tapped, hence the frame and
        // this update first.
        engine::Canvas::UpdateCanvases();
        // The node and the index must name the same candidate. Index 1 is worth 4, so "+{0}"
        // becomes "+4"; the tap comes before Render so that the picture includes it.
        group->OnCandidateTapped(group->list->Child(1), 1);
        Render("select-reward");
        ExpectText(group->rewardNumTxt, "+4", "reward sum");
        ExpectDrawn(group->rewardImag.Get(), "reward icon", 2000);
        ExpectText(group->rewardTypeTxt, "ITEM_Income", "reward name");
        Close();
    }
    {  // equipment selection
        DialogResultInfo info(DialogResTypes::SelectGainEquipment, "Result_Text", true);
        info.value = 1;
        info.payload = std::vector<const EquipmentCfg*>{sword, shield};
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("select-equipment");
        auto* group = dynamic_cast<ResultSelectEquipmentGroup*>(screen->ResultGroup());
        ASSERT_NE(group, nullptr);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* view = group->list->Child(i)->GetComponent<ItemView>();
            ASSERT_NE(view, nullptr);
            ExpectDrawn(view->icon.Get(), "equipment icon " + std::to_string(i), 3000);
            ExpectText(view->level, "LV.1", "equipment level " + std::to_string(i));
        }
        Close();
    }
    {  // no group
        // With no effect there is no group to look up, so the screen's own text and finish button
        // are checked instead.
        DialogResultInfo info(DialogResTypes::None, "Result_Text", false);
        auto* screen = ShowResult(info);
        ASSERT_NE(screen, nullptr);
        Render("no-effect");
        ExpectDrawn(screen->noEffectTxt.Get(), "no-effect text");
        ExpectDrawn(screen->finishBtn.Get(), "finish button", 20000);
        Close();
    }
}

}  // namespace
}  // namespace quillfen
