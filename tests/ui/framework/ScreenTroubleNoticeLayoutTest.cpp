// The screen-trouble notice reads whole: its title, its longest message over a bundle path as long as an
// install's, and its button, at the three window sizes, in the four languages, with the fonts the build packs;
// it stands above every screen and takes the presses meant for what lies beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/LayoutInLanguage.h"
#include "support/PointerDriver.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ScreenTroubleNotice.h"

namespace quillfen {
namespace {

constexpr const char* kLongFile =
    "/home/a-player-with-a-long-name/games/quillfen-1.0/AssetBundles/assets.resources.prefab.ui.damagestatisticui.ab";

class ScreenTroubleNoticeLayout : public test::LayoutInLanguage {};

TEST_P(ScreenTroubleNoticeLayout, TheWholeNoticeCanBeRead) {
    ASSERT_NO_FATAL_FAILURE(StartInLanguage());

    struct Case {
        const char* message;
        const char* button;
    };
    for (const Case c : {Case{"UI_ScreenTrouble_Back", "UI_Setting_ReturnLobby"},
                         Case{"UI_ScreenTrouble_LobbyBack", "UI_Setting_ReturnLobby"},
                         Case{"UI_ScreenTrouble_NoLobby", "UI_ScreenTrouble_Quit"}}) {
        SCOPED_TRACE(c.message);
        // A dialog open beneath: the notice stands over it.
        int dialogPresses = 0;
        auto* dialog = dynamic_cast<CommonDialogUI*>(ui_->Open(CommonDialogUI::ClassName));
        ASSERT_NE(dialog, nullptr);
        dialog->Setup1ButtonDialog("beneath", "beneath", [&dialogPresses] {
            ++dialogPresses;
            return false;
        });
        engine_->AdvanceSeconds(0.25);
        int pressed = 0;
        ScreenTroubleNotice* notice = ScreenTroubleNotice::Show(
            *ui_, {Localization::GetText("UI_ScreenTrouble_Title"), LocalizedText::Format(c.message, {kLongFile}),
                   Localization::GetText(c.button), [&pressed] {
                       ++pressed;
                       return true;
                   }});
        ASSERT_NE(notice, nullptr);
        // One at a time: a second request finds the one shown.
        EXPECT_EQ(ScreenTroubleNotice::Show(*ui_, {"another", "another", "another", [] { return true; }}), notice);
        engine_->AdvanceFrames(2);
        engine::Canvas::UpdateCanvases();

        engine::Text* message = notice->Message();
        ASSERT_NE(message, nullptr);
        EXPECT_GE(engine::RectTransform::Of(&message->GetNode())->Height() + 1.0f, message->PreferredHeight());
        const std::vector<std::string> faults = Faults(c.message, notice->GetNode());
        EXPECT_TRUE(faults.empty()) << Described(faults);

        test::PointerDriver pointer;
        pointer.ClickOn(dialog->onBtn->GetNode());
        EXPECT_EQ(dialogPresses, 0) << "a press went through the notice";
        pointer.ClickOn(notice->ActionButton()->GetNode());
        EXPECT_EQ(pressed, 1);
        engine_->AdvanceFrames(1);
        EXPECT_EQ(ScreenTroubleNotice::Find(*ui_), nullptr);
        pointer.ClickOn(dialog->onBtn->GetNode());
        EXPECT_EQ(dialogPresses, 1) << "the dialog takes presses again once the notice is gone";
        ui_->Close(CommonDialogUI::ClassName);
        engine_->AdvanceSeconds(0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplaysAndLanguages, ScreenTroubleNoticeLayout, test::EverySizeIn(test::kEveryLanguage),
                         test::SizeAndLanguageName);

}  // namespace
}  // namespace quillfen
