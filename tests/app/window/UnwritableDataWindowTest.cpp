// The game's start in a real window over a data folder that cannot be
// written: a dangling link (a mount that comes late), a file where the folder
// should be, a limit on a file's size (a first start with little room). The
// fonts are registered as the window's start registers them, and every text is
// still drawn: the start screen's labels and, above all, the notice that tells
// the player their progress is not being saved, read from the frame.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/window/AppWindowFixture.h"
#include "core/FrameClock.h"
#include "core/Localization.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

// Under a limit on a file's size, as `ulimit -f` sets; the signal ignored, as the game's entry point does.
struct FileSizeLimit {
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{16, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }
    rlimit before{};
    void (*previous)(int) = nullptr;
};

struct DataCase {
    const char* name;
    std::function<void(const fs::path& data)> lay;
    bool limitFileSize = false;
};

class UnwritableDataWindowTest : public AppWindowFixture, public ::testing::WithParamInterface<DataCase> {
protected:
    void SetUp() override { ASSERT_TRUE(StartApp(0.2f, false, GetParam().lay) || IsSkipped()); }
    void TearDown() override {
        limit_.reset();
        FrameClock::Reset();
        AppWindowFixture::TearDown();
    }
    void RunGameFrame(double seconds = 1.0 / 60.0) {
        FrameClock::BeginFrame(static_cast<float>(seconds));
        RunFrame(seconds);
    }
    std::string Active() const { return engine_->Scenes().ActiveScene()->Name(); }
    CommonDialogUI* Dialog() const {
        return static_cast<CommonDialogUI*>(UIManager::Current().Get(CommonDialogUI::ClassName));
    }

    // The pixels a text puts on the frame: the frame with it, against the same frame with the text made
    // invisible (its layout kept), over the text's box on screen.
    int InkOf(engine::Text& text) {
        engine::Canvas::UpdateCanvases();
        const engine::RgbaImage with = RenderFrame();
        engine::Rect box{};
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.kind != engine::DrawKind::Text || item.node.Get() != &text.GetNode()) continue;
            float left = std::min(item.corners[0].x, item.corners[2].x);
            float bottom = std::min(item.corners[0].y, item.corners[2].y);
            float right = std::max(item.corners[0].x, item.corners[2].x);
            float top = std::max(item.corners[0].y, item.corners[2].y);
            if (item.clip) {  // a scrolled message shows only inside its view
                left = std::max(left, item.clip->x);
                bottom = std::max(bottom, item.clip->y);
                right = std::min(right, item.clip->x + item.clip->width);
                top = std::min(top, item.clip->y + item.clip->height);
            }
            box = {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
        }
        const engine::Color colour = text.GetColor();
        text.SetColor({colour.r, colour.g, colour.b, 0.0f});
        const engine::RgbaImage without = RenderFrame();
        text.SetColor(colour);
        int ink = 0;
        for (int y = static_cast<int>(std::max(box.y, 0.0f)); y < std::min(box.y + box.height, float(height_)); ++y) {
            for (int x = static_cast<int>(std::max(box.x, 0.0f)); x < std::min(box.x + box.width, float(width_)); ++x) {
                const engine::Rgba8 p = with.AtScreen(x + 0.5f, y + 0.5f);
                const engine::Rgba8 q = without.AtScreen(x + 0.5f, y + 0.5f);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++ink;
            }
        }
        return ink;
    }

    std::optional<FileSizeLimit> limit_;
};

TEST_P(UnwritableDataWindowTest, EveryTextAndTheSaveNoticeAreDrawn) {
    if (IsSkipped()) return;
    const fs::path data = engine::Device::DataDirectory();
    if (GetParam().limitFileSize) limit_.emplace();
    // The fonts as the window's start registers them, before the first scene.
    engine::FontRegistry::Clear();
    engine::TextMeasurer::ClearCache();
    EXPECT_EQ(engine::BundleFonts::Register(BuiltBundleFolder()), 2);

    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    for (int i = 0; i < 200 && Active() != "Lobby"; ++i) RunGameFrame();
    ASSERT_EQ(Active(), "Lobby");
    // The new player's guide is offered first; the notice waits its turn.
    for (int i = 0; i < 40; ++i) RunGameFrame();
    if (Dialog() && Dialog()->titleTxt.Get()->GetText() == Localization::GetText("UI_First_Guide_Title")) {
        UIManager::Current().Close(CommonDialogUI::ClassName);
        for (int i = 0; i < 40; ++i) RunGameFrame();
    }
    limit_.reset();
    ASSERT_TRUE(UIManager::Current().IsOpen(CommonDialogUI::ClassName));
    CommonDialogUI& dialog = *Dialog();
    ASSERT_EQ(dialog.titleTxt.Get()->GetText(), Localization::GetText("UI_SaveTrouble_Title"));
    const std::string notice = dialog.contentTxt.Get()->GetText();
    EXPECT_NE(notice.find(data.string()), std::string::npos) << notice;

    engine::Canvas::UpdateCanvases();
    const engine::RgbaImage frame = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR"))
        frame.SavePng(std::string(dir) + "/unwritable-data-" + GetParam().name + ".png");
    // Measured with the fonts, not the rough fixed metrics, and drawn: the glyphs make pixels of their own.
    EXPECT_GT(dialog.contentTxt.Get()->PreferredWidth(), 0.0f);
    EXPECT_GT(dialog.contentTxt.Get()->PreferredHeight(), 0.0f);
    EXPECT_GT(InkOf(*dialog.contentTxt.Get()), 500) << "the notice is not drawn: " << notice;
    EXPECT_GT(InkOf(*dialog.titleTxt.Get()), 50) << "the notice's title is not drawn";
    // Under the notice, the start screen's own labels.
    auto* start = static_cast<StartUI*>(UIManager::Current().Get(StartUI::ClassName));
    ASSERT_NE(start, nullptr);
    int labels = 0;
    for (engine::Text* text : start->GetNode().GetComponentsInChildren<engine::Text>()) {
        if (!text->GetText().empty() && text->GetNode().ActiveInHierarchy()) labels += InkOf(*text) > 0 ? 1 : 0;
    }
    EXPECT_GE(labels, 3) << "the start screen's labels are not drawn";
}

INSTANTIATE_TEST_SUITE_P(
    DataFolders, UnwritableDataWindowTest,
    ::testing::Values(
        DataCase{"a dangling link",
                 [](const fs::path& data) {
                     fs::create_directories(data.parent_path());
                     fs::create_symlink(data.parent_path() / "mount-not-there" / "quillfen", data);
                 }},
        DataCase{"a file in its place",
                 [](const fs::path& data) {
                     fs::create_directories(data.parent_path());
                     std::ofstream(data) << "not a folder";
                 }},
        DataCase{"a file-size limit", [](const fs::path& data) { fs::create_directories(data); }, true}),
    [](const ::testing::TestParamInfo<DataCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace quillfen::test
