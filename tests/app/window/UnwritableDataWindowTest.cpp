// The game's start in a real window over a data folder that cannot be
// written: a dangling link (a mount that comes late), a file where the folder
// should be, a limit on a file's size (a first start with little room). The
// fonts are registered as the window's start registers them, and every text is
// still drawn: the start screen's labels and, above all, the notice that tells
// the player their progress is not being saved, read from the frame.
#include <gtest/gtest.h>
#include <sys/resource.h>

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
    void SetUp() override { ASSERT_TRUE(StartApp(0.2f, false) || IsSkipped()); }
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

    // The texts the frame drew: those whose boxes hold more than one colour (the glyphs stand out of what
    // lies beneath).
    std::set<std::string> DrawnTexts(const engine::RgbaImage& frame) const {
        std::set<std::string> drawn;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.kind != engine::DrawKind::Text || item.color.a <= 0.05f) continue;
            const float left = std::min(item.corners[0].x, item.corners[2].x);
            const float bottom = std::min(item.corners[0].y, item.corners[2].y);
            const engine::Rect box{left, bottom, std::abs(item.corners[2].x - item.corners[0].x),
                                   std::abs(item.corners[2].y - item.corners[0].y)};
            std::string text;
            for (const engine::TextLine& line : item.lines) {
                for (const engine::TextRun& run : line.runs) text += run.text;
            }
            if (text.empty() || box.width < 1 || box.height < 1) continue;
            const engine::Rgba8 corner = frame.AtScreen(box.x + 0.5f, box.y + 0.5f);
            if (frame.CountDifferent(box, corner, 24) > 0) drawn.insert(Squeezed(text));
        }
        return drawn;
    }

    std::optional<FileSizeLimit> limit_;
};

TEST_P(UnwritableDataWindowTest, EveryTextAndTheSaveNoticeAreDrawn) {
    if (IsSkipped()) return;
    const fs::path data = engine::Device::DataDirectory();
    GetParam().lay(data);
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
    // Measured with the fonts, not the rough fixed metrics: the notice's box holds its lines.
    EXPECT_GT(dialog.contentTxt.Get()->PreferredWidth(), 0.0f);
    EXPECT_GT(dialog.contentTxt.Get()->PreferredHeight(), 0.0f);
    const std::set<std::string> drawn = DrawnTexts(frame);
    EXPECT_TRUE(drawn.contains(Squeezed(notice))) << "the notice is not drawn: " << notice;
    EXPECT_TRUE(drawn.contains(Shown("UI_SaveTrouble_Title")));
    EXPECT_GE(drawn.size(), 3u) << "the start screen's labels are drawn under the notice";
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
