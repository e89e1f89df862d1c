// The common dialog shows its whole message: a short one in the template's box,
// a longer one in a box grown to it, and one taller than the window in a box as
// high as the window whose message scrolls, down to its last line. Checked with
// the start screen's save notice at its longest (a paragraph of every kind), at
// the three window sizes, in the four languages, with the fonts the build packs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/Localization.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "support/AssetTestFolder.h"
#include "support/LayoutCheck.h"
#include "support/LayoutInLanguage.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/home/SaveTroubleNotice.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

// The dialog's box in its template.
constexpr float kTemplateHeight = 560.0f;

class CommonDialogLayout : public test::LayoutInLanguage {
protected:
    // The notice with every paragraph it can hold, over paths as long as a player's.
    std::string LongestNotice() {
        const fs::path saves = "/home/a-player-with-a-long-name/.local/share/quillfen/saves";
        const std::vector<SaveNotice> notices{
            {SaveNotice::Kind::SetAside, saves / "quillfen.playerdata", saves / "quillfen.playerdata.corrupt"},
            {SaveNotice::Kind::Held, saves / "quillfen.exploremapdata", saves / "quillfen.exploremapdata"},
            {SaveNotice::Kind::Unreachable, saves / "quillfen.endlessdata", saves / "quillfen.endlessdata"},
            {SaveNotice::Kind::DeviceIdHeld, saves.parent_path() / "device-id", saves / "quillfen.basegamedata"},
            {SaveNotice::Kind::NotSavedDiskFull, saves / "quillfen.exploredata", saves / "quillfen.exploredata"},
            {SaveNotice::Kind::OtherGame, saves.parent_path(), saves.parent_path()},
        };
        const fs::path settings = folder_.Path("config/quillfen/settings.json");
        fs::create_directories(settings.parent_path());
        std::ofstream(settings) << "not settings";
        const engine::SettingsStore setAside(settings);
        return SaveTroubleNotice::Describe(notices, &setAside);
    }
    test::AssetTestFolder folder_;
};

TEST_P(CommonDialogLayout, TheWholeMessageCanBeRead) {
    ASSERT_NO_FATAL_FAILURE(StartInLanguage());

    const std::string longest = LongestNotice();
    const std::string title = Localization::GetText("UI_SaveTrouble_Title");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"one paragraph", Localization::GetText("UI_SaveTrouble_Unreachable")},
        {"two paragraphs", longest.substr(0, longest.find("\n\n", longest.find("\n\n") + 2))},
        {"every paragraph", longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = dynamic_cast<CommonDialogUI*>(ui_->Open(CommonDialogUI::ClassName));
        ASSERT_NE(dialog, nullptr);
        dialog->Setup1ButtonDialog(title, c.text, [] { return true; });
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();

        engine::Text* text = dialog->contentTxt.Get();
        engine::RectTransform* view = dialog->contentView.Get();
        ASSERT_TRUE(text && view);
        const engine::RectTransform* textRect = engine::RectTransform::Of(&text->GetNode());
        // Every line has its place in the text's rectangle; what the view does not show, it scrolls to.
        EXPECT_GE(textRect->Height() + 1.0f, text->PreferredHeight());
        // The box grows to the message (never past the window), and only a message taller than that scrolls.
        const engine::RectTransform* frame = engine::RectTransform::Of(view->GetNode().Parent());
        const engine::RectTransform* window = engine::RectTransform::Of(frame->GetNode().Parent());
        if (std::string_view(c.name) == "one paragraph") {
            EXPECT_FLOAT_EQ(frame->Height(), kTemplateHeight);
        } else {
            EXPECT_GT(frame->Height(), kTemplateHeight);
        }
        EXPECT_LE(frame->Height(), window->Height());
        if (textRect->Height() > view->Height() + 1.0f) {
            EXPECT_GE(frame->Height(), window->Height() - 2.0f * 30.0f - 1.0f) << "scrolls only once grown";
        }
        auto* scroll = view->GetNode().GetComponent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        std::vector<std::string> faults = test::LayoutCheck::Faults(c.name, Width(), Height());
        if (textRect->Height() > view->Height() + 1.0f) {
            // Scrolled to the end, the last line is in the view.
            scroll->SetNormalizedPosition({0.0f, 0.0f});
            engine_->AdvanceFrames(1);
            engine::Canvas::UpdateCanvases();
            const engine::Rect content = scroll->ContentBounds();
            EXPECT_NEAR(content.y, view->GetRect().y, 2.0f) << "the content's bottom reaches the view's bottom";
            for (std::string& fault : test::LayoutCheck::Faults(c.name + std::string(" at its end"), Width(), Height()))
                faults.push_back(std::move(fault));
        }
        EXPECT_TRUE(faults.empty()) << Described(faults);
        ui_->Close(CommonDialogUI::ClassName);
        engine_->AdvanceSeconds(0.3);
    }
}

// The notice of another machine's owner file with its way out: the message and both buttons' labels drawn
// whole ("Use this folder" on its button).
TEST_P(CommonDialogLayout, TheOwnerFileNoticeAndItsWayOutAreDrawnWhole) {
    ASSERT_NO_FATAL_FAILURE(StartInLanguage());
    const fs::path data = "/home/a-player-with-a-long-name/.local/share/quillfen";
    const std::string text =
        SaveTroubleNotice::Describe({{SaveNotice::Kind::OwnerElsewhere, data, data / ".lock.pid"}}, nullptr);
    auto* dialog = dynamic_cast<CommonDialogUI*>(ui_->Open(CommonDialogUI::ClassName));
    ASSERT_NE(dialog, nullptr);
    dialog->Setup2ButtonDialog(
        Localization::GetText("UI_SaveTrouble_Title"), text, Localization::GetText("UI_SaveTrouble_UseThisFolder"),
        Localization::GetText("UI_Close"), [] { return true; }, [] { return true; });
    engine_->AdvanceSeconds(0.5);
    engine::Canvas::UpdateCanvases();
    EXPECT_EQ(dialog->okBtnTxt.Get()->GetText(), Localization::GetText("UI_SaveTrouble_UseThisFolder"));
    engine::Text* label = dialog->okBtnTxt.Get();
    const engine::RectTransform* labelRect = engine::RectTransform::Of(&label->GetNode());
    EXPECT_GE(labelRect->Height() + 1.0f, label->PreferredHeight()) << "every line of the label has its place";
    const std::vector<std::string> faults = test::LayoutCheck::Faults("owner file notice", Width(), Height());
    EXPECT_TRUE(faults.empty()) << Described(faults);
}

INSTANTIATE_TEST_SUITE_P(DisplaysAndLanguages, CommonDialogLayout, test::EverySizeIn(test::kEveryLanguage),
                         test::SizeAndLanguageName);

}  // namespace
}  // namespace quillfen
