// The game in a real 960 x 540 window as a host of the scripted play
// (app/play/PlaythroughHost.h): started from its logo into the lobby, its
// frames run on the game's frame clock, a quit and a new start over the kept
// data folder, and a look at a drawn frame that keeps it as "NN-name.png" in a
// folder for a person to look at and tells the texts and pictures it drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/play/PlaythroughHost.h"
#include "app/window/AppWindowFixture.h"
#include "core/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "support/LogCapture.h"

namespace quillfen::test {

class WindowGameHost : public AppWindowFixture, public PlaythroughHost {
protected:
    // Drawing a frame in software costs far more than playing it: the long waits take frames of 100 ms and the
    // screens' fades and tweens frames of 50 ms, as a slow machine would (a battle plays one step a frame
    // whatever the frame's length, and its fights are the same at any frame rate). The hand's moves keep their
    // own short frames (a press held long is another gesture).
    static constexpr double kWaitFrame = 0.1;
    static constexpr double kSettleFrame = 0.05;

    // The window opened, the game started from its logo into the lobby and the frames' folder (`shotsFolder`
    // under the build folder, or QUILLFEN_SCREENSHOT_DIR; then `subfolder`, where given) emptied of an earlier
    // run's; call under ASSERT_NO_FATAL_FAILURE and return when IsSkipped().
    void Boot(const std::string& shotsFolder, const std::string& subfolder = {}) {
        ASSERT_TRUE(StartApp(0.2f, false) || IsSkipped());
        if (IsSkipped()) return;
        const char* shots = std::getenv("QUILLFEN_SCREENSHOT_DIR");
        const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
        shots_ = shots ? std::filesystem::path(shots) : std::filesystem::path(binary ? binary : ".") / shotsFolder;
        if (!subfolder.empty()) shots_ /= subfolder;
        std::filesystem::create_directories(shots_);
        // The frames of an earlier run go: the folder shows this run's alone.
        for (const auto& entry : std::filesystem::directory_iterator(shots_)) {
            const std::string file = entry.path().filename().string();
            if (file.size() > 7 && std::isdigit(static_cast<unsigned char>(file[0])) &&
                std::isdigit(static_cast<unsigned char>(file[1])) && file[2] == '-' &&
                entry.path().extension() == ".png") {
                std::filesystem::remove(entry.path());
            }
        }
        ASSERT_NO_FATAL_FAILURE(IntoTheLobby());
    }
    void TearDown() override {
        FrameClock::Reset();
        AppWindowFixture::TearDown();
    }

    // A frame as the game's entry point runs it: the game's frame clock with the window's.
    void AdvanceFrame(double seconds) override {
        FrameClock::BeginFrame(static_cast<float>(seconds));
        RunFrame(seconds);
    }
    double WaitFrameSeconds() const override { return kWaitFrame; }
    void AdvanceSeconds(double seconds) override {
        for (double t = 0; t < seconds; t += kSettleFrame) AdvanceFrame(kSettleFrame);
    }
    std::string ActiveScene() const override {
        engine::Scene* scene = engine_->Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    std::filesystem::path DataFolder() const override { return temp_ / "data"; }
    std::string Errors() const override { return logs_.Errors(); }
    // The window closes with the engine; a new one opens over the kept data folder.
    void Restart() override {
        const std::filesystem::path kept = temp_.parent_path() / (temp_.filename().string() + "-kept");
        std::filesystem::remove_all(kept);
        std::filesystem::copy(DataFolder(), kept, std::filesystem::copy_options::recursive);
        FrameClock::Reset();
        AppWindowFixture::TearDown();
        ASSERT_TRUE(StartApp(0.2f, false));
        // The start took the folder's lock already (its ".lock" is there); the kept files go over it.
        std::filesystem::copy(kept, DataFolder(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove_all(kept);
        ASSERT_NO_FATAL_FAILURE(IntoTheLobby());
    }

    // Renders a frame, keeps it as "NN-name.png" and tells what it drew: the texts whose boxes hold more than
    // one colour (the glyphs stand out of what lies beneath) and the sprites drawn.
    std::optional<DrawnFrame> Look(const std::string& name) override {
        engine::Canvas::UpdateCanvases();
        FrameClock::BeginFrame(1.0f / 60.0f);
        const engine::RgbaImage frame = RenderFrame();
        // The shot's number in two digits or more: a fixed buffer would cut a hundredth shot short.
        const std::string number = std::to_string(++shot_);
        const std::string prefix = (number.size() < 2 ? "0" + number : number) + "-";
        EXPECT_TRUE(frame.SavePng((shots_ / (prefix + name + ".png")).string()));
        DrawnFrame drawn;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.color.a <= 0.05f) continue;
            const float left = std::min(item.corners[0].x, item.corners[2].x);
            const float bottom = std::min(item.corners[0].y, item.corners[2].y);
            const engine::Rect box{left, bottom, std::abs(item.corners[2].x - item.corners[0].x),
                                   std::abs(item.corners[2].y - item.corners[0].y)};
            if (item.kind == engine::DrawKind::Text) {
                std::string text;
                for (const engine::TextLine& line : item.lines) {
                    for (const engine::TextRun& run : line.runs) text += run.text;
                }
                if (text.empty() || box.width < 1 || box.height < 1) continue;
                const engine::Rgba8 corner = frame.AtScreen(box.x + 0.5f, box.y + 0.5f);
                if (frame.CountDifferent(box, corner, 24) > 0) drawn.texts.insert(DrawnFrame::Squeezed(text));
            } else if (item.kind == engine::DrawKind::Image && !item.sprite.name.empty()) {
                drawn.sprites.insert(item.sprite.atlas + "/" + item.sprite.name);
            }
        }
        // Not a blank window.
        EXPECT_GT(
            frame.CountDifferent({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, frame.At(0, 0), 16),
            width_ * height_ / 20)
            << name;
        return drawn;
    }

    LogCapture logs_;
    std::filesystem::path shots_;
    int shot_ = 0;

private:
    void IntoTheLobby() {
        ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
        for (int i = 0; i < 200 && ActiveScene() != "Lobby"; ++i) AdvanceFrame(1.0 / 60.0);
        ASSERT_EQ(ActiveScene(), "Lobby") << logs_.Errors();
    }
};

}  // namespace quillfen::test
