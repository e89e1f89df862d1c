// The scene loader on a headless engine with the game's UI templates: the
// loading screen's percentage follows the load up to 90, runs on to 100 at 100
// a second, the screen darkens for a quarter second, and only then does the
// target scene come in, the callback run and the screen fade out; a change
// asked for while one runs is ignored with a warning; bad requests are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneLoader.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ShippedBundlesFolder.h"
#include "ui/framework/LoadUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {
namespace {

constexpr int kTarget = 5;
constexpr int kOther = 6;

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::path bundles;
        ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
        engine_ = std::make_unique<HeadlessEngine>(1.0 / 64.0);
        engine::TweenManager::Install();
        host_ = engine_->Scenes().PersistentScene().CreateRoot("GameBase");
        assets_ = std::make_unique<AssetBundleManager>(bundles.string() + "/");
        assets_->Init(*host_);
        audio_ = std::make_unique<AudioManager>(*assets_);
        audio_->Init(*host_);
        ui_ = std::make_unique<UIManager>(*assets_, *audio_, localization_);
        ui_->Init(*host_);
        engine::SceneManager& scenes = engine_->Scenes();
        scenes.Register("Here", 0, [](engine::Scene& s) { s.CreateRoot("Here"); });
        scenes.Register("Loading", 2, [](engine::Scene& s) { s.CreateRoot("Loading"); });
        scenes.Register("Target", kTarget, [](engine::Scene& s) { s.CreateRoot("Target"); });
        scenes.Register("Other", kOther, [](engine::Scene& s) { s.CreateRoot("Other"); });
        ASSERT_TRUE(scenes.LoadScene("Here"));
    }
    void TearDown() override {
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
        ui_.reset();
        audio_.reset();
        assets_.reset();
        engine_.reset();
    }

    std::string Active() const { return engine_->Scenes().ActiveScene()->Name(); }
    LoadUI* Screen() const { return dynamic_cast<LoadUI*>(ui_->Get(LoadUI::ClassName)); }

    // One frame; what the screen shows after it.
    struct Shown {
        float displayed;
        float cover;
        std::string text;
        float fill;
        std::string scene;
    };
    Shown Frame(double dt = 1.0 / 64.0) {
        engine_->AdvanceFrames(1, dt);
        Shown shown{loader_.DisplayedProgress(), loader_.CoverTimer(), "", -1.0f, Active()};
        if (LoadUI* screen = Screen()) {
            if (screen->loadPercentTxt) shown.text = screen->loadPercentTxt->GetText();
            if (screen->loadBarFill) shown.fill = screen->loadBarFill->AnchorMax().x;
        }
        return shown;
    }

    std::unique_ptr<HeadlessEngine> engine_;
    engine::Node* host_ = nullptr;
    std::unique_ptr<AssetBundleManager> assets_;
    std::unique_ptr<AudioManager> audio_;
    Localization localization_{"English"};
    std::unique_ptr<UIManager> ui_;
    SceneLoader loader_;
    LogCapture logs_;
};

TEST_F(SceneLoaderTest, AQuickLoadStillShowsTheWholeTimelineBeforeTheTargetComesIn) {
    loader_.Init(*host_);
    engine_->Scenes().SetAsyncLoadFrames(1);
    int called = 0;
    bool screenOpenAtCallback = false;
    loader_.ChangeScene(kTarget, [&] {
        ++called;
        screenOpenAtCallback = Screen() != nullptr;
    });
    // In the caller's frame: the loading scene, the loading screen, the change running.
    EXPECT_EQ(Active(), "Loading");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(loader_.IsBusy());

    std::vector<Shown> frames;
    double seconds = 0.0;
    while (called == 0 && seconds < 3.0) {
        frames.push_back(Frame());
        seconds += 1.0 / 64.0;
        const Shown& f = frames.back();
        if (called == 0) {
            EXPECT_EQ(f.scene, "Loading") << "at " << seconds << " s";
            // The bar and the text show the floored percentage.
            const int whole = static_cast<int>(std::floor(f.displayed));
            EXPECT_EQ(f.text, std::to_string(whole) + "%");
            EXPECT_FLOAT_EQ(f.fill, static_cast<float>(whole) / 100.0f);
        }
        if (frames.size() > 1) {
            EXPECT_GE(f.displayed, frames[frames.size() - 2].displayed);
        }
    }
    ASSERT_EQ(called, 1);
    EXPECT_TRUE(screenOpenAtCallback);
    // 0.9 s to 90, 0.1 s on to 100, then the 0.25 s cover: at least 1.25 s of frame time.
    EXPECT_GE(seconds, 1.25);
    EXPECT_LE(seconds, 1.25 + 4.0 / 64.0);
    EXPECT_FLOAT_EQ(loader_.DisplayedProgress(), 100.0f);
    EXPECT_GE(loader_.CoverTimer(), SceneLoader::kCoverSeconds);
    EXPECT_FALSE(loader_.IsBusy());
    // The target comes in, and the screen fades out over it and closes.
    engine_->AdvanceFrames(2);
    EXPECT_EQ(Active(), "Target");
    engine_->AdvanceSeconds(0.3);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(logs_.Errors(), "");
}

TEST_F(SceneLoaderTest, DuringASlowLoadTheShownPercentageWaitsForTheLoad) {
    loader_.Init(*host_);
    engine_->Scenes().SetAsyncLoadFrames(128);  // 0.9 reached after two seconds of frames
    loader_.ChangeScene(kTarget);
    for (int i = 0; i < 100; ++i) {
        const Shown f = Frame();
        // Never more than one frame's step ahead of the engine's progress.
        const float engineShare = 0.9f * static_cast<float>(std::min(i + 1, 128)) / 128.0f * 100.0f;
        EXPECT_LE(f.displayed, engineShare + 100.0f / 64.0f + 0.01f) << "frame " << i;
        EXPECT_EQ(f.scene, "Loading");
    }
    EXPECT_LT(loader_.DisplayedProgress(), 90.0f);
}

TEST_F(SceneLoaderTest, ALongFrameCanLiftTheShownValuePastAHundredForOneStep) {
    loader_.Init(*host_);
    engine_->Scenes().SetAsyncLoadFrames(1);
    loader_.ChangeScene(kTarget);
    while (loader_.DisplayedProgress() < 75.0f) Frame();
    // The engine counts a frame as at most a third of a second.
    const Shown jumped = Frame(0.3);
    EXPECT_GT(jumped.displayed, 100.0f);
    const Shown clamped = Frame();
    EXPECT_FLOAT_EQ(clamped.displayed, 100.0f);
}

TEST_F(SceneLoaderTest, AChangeAskedForWhileOneRunsIsIgnoredWithAWarning) {
    loader_.Init(*host_);
    engine_->Scenes().SetAsyncLoadFrames(1);
    std::vector<std::string> calls;
    loader_.ChangeScene(kTarget, [&] { calls.push_back("target"); });
    engine_->AdvanceFrames(10);
    const float shown = loader_.DisplayedProgress();
    loader_.ChangeScene(kOther, [&] { calls.push_back("other"); });
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "ignored"));
    EXPECT_EQ(loader_.TargetBuildIndex(), kTarget);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_GE(loader_.DisplayedProgress(), shown);
    engine_->AdvanceSeconds(2.0);
    EXPECT_EQ(calls, std::vector<std::string>{"target"});
    EXPECT_EQ(Active(), "Target");
    // Free again: the next change runs, with a full cover phase of its own.
    loader_.ChangeScene(kOther, [&] { calls.push_back("other"); });
    EXPECT_FLOAT_EQ(loader_.CoverTimer(), 0.0f);
    engine_->AdvanceSeconds(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "other"}));
    EXPECT_EQ(Active(), "Other");
}

TEST_F(SceneLoaderTest, BadRequestsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        bool init;
        int buildIndex;
        const char* error;
    };
    const Case cases[] = {
        {"before Init", false, kTarget, "no host"},
        {"a build index of no scene", true, 42, "no scene has build index 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneLoader loader;
        if (c.init) loader.Init(*host_);
        bool called = false;
        loader.ChangeScene(c.buildIndex, [&] { called = true; });
        EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(Active(), "Here");
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_FALSE(loader.IsBusy());
        engine_->AdvanceSeconds(2.0);
        EXPECT_FALSE(called);
    }
}

TEST_F(SceneLoaderTest, ALoadingScreenClosedByOthersSkipsTheReportsAndTheFade) {
    loader_.Init(*host_);
    engine_->Scenes().SetAsyncLoadFrames(1);
    int called = 0;
    loader_.ChangeScene(kTarget, [&] { ++called; });
    engine_->AdvanceFrames(3);
    UIManager::CloseAllScreens();
    engine_->AdvanceSeconds(2.0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Active(), "Target");
    EXPECT_EQ(logs_.Errors(), "");
}

}  // namespace
}  // namespace quillfen::test
