// The common dialogs and overlays on their shipped templates: set-ups, button
// callbacks (false keeps the dialog open), the positioned tip, toast tips, the
// waiting overlay's countdown and the loading screen's progress.

#include <gtest/gtest.h>

#include <map>

#include "engine/ui/RectTransform.h"
#include "support/PointerDriver.h"
#include "support/UiFrameworkFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/CommonTipDescUI.h"
#include "ui/framework/LoadUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/WaittingUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

// Opens each dialog through the static UIManager, drives it by raising its button events or
// advancing the engine, then reads back its widgets and whether it is still open. The fixture
// registers the widget types before Start and turns on key texts after it. Fades and countdowns
// run on engine time, so the seconds a test advances are part of what it checks and must stay on
// the right side of each duration. Callbacks capture the test's locals by reference, which lets a
// test change an answer between two presses without another set-up.
class DialogsTest : public test::UiFrameworkFixture {
protected:
    // Texts "T(<key>)" for every key, so a shown text names its key. The widgets' types as the game has them:
    // the element tip's close area carries their pass-through view.
    void SetUp() override {
        WidgetPrefabTypes::Register();
        Start();
        UseKeyTexts();
    }
};

TEST_F(DialogsTest, CommonDialogCallbacksDecideWhetherItCloses) {
    auto* d = UIManager::Open<CommonDialogUI>();
    ASSERT_NE(d, nullptr);
    int okCalls = 0;
    bool answer = false;
    d->Setup2ButtonDialog(
        "Title", "Body",
        [&] {
            ++okCalls;
            return answer;
        },
        nullptr);
    // This set-up passes no labels, so both buttons take the defaults, looked up by key.
    EXPECT_EQ(d->okBtnTxt->GetText(), "T(UI_Confirm)");
    EXPECT_EQ(d->cancelBtnTxt->GetText(), "T(UI_Cancel)");
    EXPECT_TRUE(d->cancelBtn->GetNode().ActiveSelf());
    d->onBtn->OnClick().Invoke();
    EXPECT_TRUE(UIManager::IsOpen<CommonDialogUI>());  // false keeps it open, unchanged
    EXPECT_EQ(d->titleTxt->GetText(), "Title");
    answer = true;
    d->onBtn->OnClick().Invoke();
    // Two runs show that the press answered with false did not use the callback up.
    EXPECT_EQ(okCalls, 2);
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());

    auto* second = UIManager::Open<CommonDialogUI>();
    // Opening after a close gives a new instance. The old pointer serves here only as an address
    // to compare.
    ASSERT_NE(second, d);
    second->Setup2ButtonDialog("t", "c", std::string(), std::string(), nullptr, nullptr);
    EXPECT_EQ(second->okBtnTxt->GetText(), "");  // only a missing label takes the default
    second->cancelBtn->OnClick().Invoke();       // no callback: closes
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());
}

TEST_F(DialogsTest, APlayersClickReachesTheDialogThroughItsCanvasAndTheBackdropDoesNotClose) {
    test::PointerDriver pointer;  // the input phase lays the canvases out each frame, as in the game
    auto* d = UIManager::Open<CommonDialogUI>();
    int oks = 0;
    // The first press evaluates 1 == 2 and keeps the dialog open, the second 2 == 2 and closes it.
    d->Setup1ButtonDialog("t", "c", [&] { return ++oks == 2; });
    engine_->AdvanceSeconds(0.25);  // faded in
    pointer.ClickOn(d->onBtn->GetNode());
    EXPECT_EQ(oks, 1);
    pointer.Click({20, 20});  // on the backdrop of a dialog that stays
    EXPECT_TRUE(UIManager::IsOpen<CommonDialogUI>());
    pointer.ClickOn(d->onBtn->GetNode());
    EXPECT_EQ(oks, 2);
    EXPECT_FALSE(UIManager::IsOpen<CommonDialogUI>());
}

TEST_F(DialogsTest, CommonDialogCloseButtonRunsOnlyTheCloseCallbackAfterClosing) {
    auto* d = UIManager::Open<CommonDialogUI>();
    // openAtClose starts true, so the check at the end also fails if the close callback never
    // runs.
    bool okRan = false, openAtClose = true;
    d->Setup2ButtonDialog(
        "t", "c", [&] { return okRan = true; }, nullptr);
    d->closeBtnCallback = [&] { openAtClose = UIManager::IsOpen<CommonDialogUI>(); };
    d->closeBtn->OnClick().Invoke();
    EXPECT_FALSE(okRan);
    EXPECT_FALSE(openAtClose);
}

TEST_F(DialogsTest, OneButtonSetupOnATwoButtonDialogHidesCancelAndTheLastSetupWins) {
    auto* d = UIManager::Open<CommonDialogUI>();
    d->Setup2ButtonDialog("a", "b", std::string("Yes"), std::string("No"), nullptr, nullptr);
    // Opening a dialog that is already open returns the same instance, so the next set-up lands on
    // widgets the first one has changed.
    EXPECT_EQ(UIManager::Open<CommonDialogUI>(), d);
    d->Setup1ButtonDialog("x", "y", [] { return true; });
    EXPECT_FALSE(d->cancelBtn->GetNode().ActiveSelf());
    EXPECT_EQ(d->okBtnTxt->GetText(), "T(UI_Confirm)");
    // The one-button set-up hides the cancel button but leaves its label as the earlier set-up
    // wrote it.
    EXPECT_EQ(d->cancelBtnTxt->GetText(), "No");
    // The OK handler was subscribed once: one press, one run.
    int runs = 0;
    // Replacing the callback after the set-up takes effect because the press reads the field at
    // that moment. Returning false keeps the dialog open.
    d->okBtnCallback = [&] {
        ++runs;
        return false;
    };
    d->onBtn->OnClick().Invoke();
    EXPECT_EQ(runs, 1);
}

// One row of the cost table: cost, owned and allow go into Setup, line and interactable are what
// must come out. The button works when owned covers cost or when allow is set.
struct CostCase {
    int cost, owned;
    bool allow;
    const char* line;
    bool interactable;
};
// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class ResourceDialogCost : public DialogsTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(ResourceDialogCost, ShowsTheCostLineAndGatesTheButton) {
    auto* d = UIManager::Open<ResourceDialogUI>();
    ASSERT_NE(d, nullptr);
    // A plain key text has no placeholders, so this key gets a template that shows both numbers.
    // It has to be in place before Setup writes the line.
    texts_[std::string(ResourceDialogUI::CostKey)] = "{0} (you have {1})";
    const CostCase c = GetParam();
    d->Setup("t", "c", std::string("Buy"), c.cost, c.owned, nullptr, nullptr, CurrencyType::Gem, c.allow);
    EXPECT_EQ(d->costTxt->GetText(), c.line);
    EXPECT_EQ(d->confirmBtn->Interactable(), c.interactable);
}
// Equal amounts count as enough. A shortage turns only the cost red, and allow frees the button
// without removing the red. Negative amounts compare as signed numbers: -7 is less than -3, so
// that row is short.
INSTANTIATE_TEST_SUITE_P(Costs, ResourceDialogCost,
                         ::testing::Values(CostCase{5, 5, false, "5 (you have 5)", true},
                                           CostCase{0, 0, false, "0 (you have 0)", true},
                                           CostCase{150, 320, false, "150 (you have 320)", true},
                                           CostCase{6, 5, false, "<color=\"red\">6</color> (you have 5)", false},
                                           CostCase{6, 5, true, "<color=\"red\">6</color> (you have 5)", true},
                                           CostCase{-3, -7, false, "<color=\"red\">-3</color> (you have -7)", false}));

TEST_F(DialogsTest, ResourceDialogIconsLineBreaksAndCallbacks) {
    auto* d = UIManager::Open<ResourceDialogUI>();
    bool answer = false, closed = false;
    // The doubled backslash passes a backslash and an n as two characters, which the dialog turns
    // into a real line break.
    d->Setup(
        "t", "one\\ntwo", std::nullopt, 9, 1, [&] { return answer; }, [&] { closed = true; }, CurrencyType::GameGold,
        true);
    EXPECT_EQ(d->contentTxt->GetText(), "one\ntwo");
    // A missing label leaves this button blank, whereas the common dialog falls back to a default.
    EXPECT_EQ(d->buttonTxt->GetText(), "");
    EXPECT_EQ(d->goldOrGem->Sprite().Path(), "Battle/scene_icon_coin");
    EXPECT_EQ(ResourceDialogUI::IconOf(CurrencyType::Gem), "Common/icon_gem");
    EXPECT_EQ(ResourceDialogUI::IconOf(static_cast<CurrencyType>(7)), "Common/icon_coin");
    d->confirmBtn->OnClick().Invoke();
    EXPECT_TRUE(UIManager::IsOpen<ResourceDialogUI>());
    answer = true;
    d->confirmBtn->OnClick().Invoke();
    EXPECT_FALSE(UIManager::IsOpen<ResourceDialogUI>());
    // Closing by the confirm button does not run the close callback.
    EXPECT_FALSE(closed);

    auto* again = UIManager::Open<ResourceDialogUI>();
    // The callback records whether the dialog is still open when it runs. The common dialog has
    // the opposite order and closes first.
    again->Setup(
        "t", "c", std::nullopt, 1, 0, nullptr, [&] { closed = UIManager::IsOpen<ResourceDialogUI>(); },
        CurrencyType::Cash, false);
    again->closeBtn->OnClick().Invoke();
    EXPECT_TRUE(closed);  // the close callback runs before the dialog closes
    EXPECT_FALSE(UIManager::IsOpen<ResourceDialogUI>());
}

TEST_F(DialogsTest, PositionedTipPutsItsCornerOnThePointAndFades) {
    auto* tip = UIManager::Open<CommonTipDescUI>();
    ASSERT_NE(tip, nullptr);
    tip->SetUp({600, 500, 0}, 2, "Desc_Key");
    EXPECT_EQ(tip->tipDesc->GetText(), "T(Desc_Key)");
    EXPECT_TRUE(tip->descFitter->IsDirty());
    engine_->AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(tip->frameCanvas->Alpha(), 1.0f);
    auto* rect = engine::RectTransform::Of(&tip->frameCanvas->GetNode());
    // Corner 1 is the upper left; the corners run clockwise from the lower left.
    const auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[1].x, 600.0f, 0.01f);  // upper left on the point
    EXPECT_NEAR(corners[1].y, 500.0f, 0.01f);
    EXPECT_FALSE(tip->descFitter->IsDirty());

    tip->SetUp({600, 500, 0}, 5, "K");  // other anchors keep the pivot
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0, 1}));
    tip->OnClickClose();
    engine_->AdvanceSeconds(0.1);
    // Only 0.1 seconds of the fade-out have passed. Left running, it would close the tip within
    // the 0.4 seconds that follow.
    tip->SetUp({100, 100, 0}, 4, "K");  // still visible: the fade-out stops, the tip stays
    engine_->AdvanceSeconds(0.4);
    EXPECT_TRUE(UIManager::IsOpen<CommonTipDescUI>());
    tip->OnClickClose();
    engine_->AdvanceSeconds(0.3);
    EXPECT_FALSE(UIManager::IsOpen<CommonTipDescUI>());
}

TEST_F(DialogsTest, ToastTipsDrawAboveScreensAndOutliveCloseAll) {
    TipMessageUI* first = UIManager::ShowTip("No gold");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->msgTxt->GetText(), "No gold");
    EXPECT_EQ(first->GetNode().GetComponent<engine::Canvas>()->SortingOrder(), 5000);
    EXPECT_EQ(first->msgTxt->ResolvedFont(), "Fonts/font_eu");  // the language font, as it is drawn
    // A handle turns false once its node is destroyed, so it can be tested after the toast has
    // gone, when a raw pointer would dangle.
    engine::NodeHandle a = first->GetNode().Handle();
    engine_->AdvanceSeconds(1.0);
    engine::NodeHandle b = UIManager::ShowTip("Full")->GetNode().Handle();
    UIManager::CloseAllScreens();
    // The first toast is now 1.6 seconds old and gone, the second 0.6 and still there despite
    // CloseAllScreens.
    engine_->AdvanceSeconds(0.6);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    engine_->AdvanceSeconds(1.0);
    EXPECT_FALSE(b);
}

TEST_F(DialogsTest, WaitingOverlayTimesOutOnceAndNeverAfterAHide) {
    int timeouts = 0;
    UIManager::ShowWaiting(0.5f, [&] { ++timeouts; });
    // The two actions add 1 and 10, so the total tells which ran. At 0.75 seconds the first limit
    // has passed without effect; at 1.25 the total is 10, from the second alone.
    UIManager::ShowWaiting(1.0f, [&] { timeouts += 10; });  // the second arming wins
    engine_->AdvanceSeconds(0.75);
    EXPECT_EQ(timeouts, 0);
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(timeouts, 10);
    EXPECT_FALSE(UIManager::IsOpen<WaittingUI>());

    UIManager::ShowWaiting(0.2f, [&] { ++timeouts; });
    UIManager::HideWaiting();
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(timeouts, 10);
    UIManager::HideWaiting();  // nothing shown: nothing happens

    UIManager::ShowWaiting(0.0f, [&] { ++timeouts; });  // 0 times out at the next frame
    engine_->AdvanceFrames(1);
    EXPECT_EQ(timeouts, 11);
    UIManager::ShowWaiting(-1.0f, [&] { ++timeouts; });  // negative: never
    engine_->AdvanceSeconds(1.0);
    EXPECT_EQ(timeouts, 11);
    EXPECT_TRUE(UIManager::IsOpen<WaittingUI>());
}

TEST_F(DialogsTest, TheTimeoutActionRunsAfterTheOverlayClosed) {
    bool reopenedNew = false;
    UIManager::ShowWaiting(0.1f, [&] {
        // A null here means the overlay closed before its action ran. In the other order, that
        // close could take down the overlay the action has just shown.
        WaittingUI* before = UIManager::Get<WaittingUI>();
        UIManager::ShowWaiting(5.0f, nullptr);
        reopenedNew = before == nullptr && UIManager::IsOpen<WaittingUI>();
    });
    engine_->AdvanceSeconds(0.3);
    EXPECT_TRUE(reopenedNew);
}

TEST_F(DialogsTest, LoadingScreenShowsFlooredProgressAndDarkensItsCover) {
    auto* load = UIManager::Open<LoadUI>();
    ASSERT_NE(load, nullptr);
    // 37.9 is floored to 37 for both the label and the bar, which gets 37 / 100.
    load->UpdateProgress(37.9f, 0);
    EXPECT_FLOAT_EQ(load->loadBarSlider->Value(), 0.37f);
    EXPECT_EQ(load->loadPercentTxt->GetText(), "37%");
    load->UpdateProgress(99.99f, 0);
    EXPECT_EQ(load->loadPercentTxt->GetText(), "99%");
    load->UpdateProgress(100.0f, 0.001f);  // at the threshold: cover untouched
    EXPECT_EQ(load->initCorverImg->GetColor(), (engine::Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(load->loadBarSlider->Value(), 1.0f);
    // The second argument drives the cover's alpha: 0.125 brings it from 0 to 0.5, and 0.25 then
    // makes it fully black.
    load->UpdateProgress(100.0f, 0.125f);  // half way from where it was
    EXPECT_FLOAT_EQ(load->initCorverImg->GetColor().a, 0.5f);
    load->UpdateProgress(100.0f, 0.25f);
    EXPECT_EQ(load->initCorverImg->GetColor(), (engine::Color{0, 0, 0, 1}));

    load->FadeClose();
    // The background goes at once, while the screen itself counts as open until its fade ends.
    EXPECT_FALSE(load->bgGroup->ActiveSelf());
    EXPECT_TRUE(UIManager::IsOpen<LoadUI>());
    engine_->AdvanceSeconds(0.3);
    EXPECT_FALSE(UIManager::IsOpen<LoadUI>());
}

}  // namespace
}  // namespace quillfen
