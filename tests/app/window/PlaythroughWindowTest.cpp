// The scripted playthrough (app/play/Playthrough.h) in a real window (a
// private X server), by the mouse: the logo, the start screen, an Explore run
// through fights, a dialog and a trader, a quit and a resume from the save,
// its result, then an Endless run until it is lost, then the lobby's screens
// (talents, store and card pack, settings, cloud save, units, role growth, the
// deck editor) and a last Endless run's equipment screens. At each screen a frame is
// read back and must show that screen's texts and pictures (no golden image);
// each frame is kept as "NN-name.png" under the build folder's
// playthrough-shots (or QUILLFEN_SCREENSHOT_DIR) for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "app/play/Playthrough.h"
#include "app/window/WindowGameHost.h"

namespace quillfen::test {
namespace {

class PlaythroughWindowTest : public WindowGameHost {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot("playthrough-shots"));
        if (IsSkipped()) return;
        play_ = std::make_unique<Playthrough>(*this);
    }
    void TearDown() override {
        play_.reset();
        WindowGameHost::TearDown();
    }

    std::unique_ptr<Playthrough> play_;
};

TEST_F(PlaythroughWindowTest, AnExploreRunAndAnEndlessRunByTheMouse) {
    ASSERT_NO_FATAL_FAILURE(play_->PlayThrough());
    EXPECT_TRUE(play_->Resumed());
    EXPECT_GE(shot_, 30) << "a frame of every screen";
}

}  // namespace
}  // namespace quillfen::test
