// The headless game as a host of the scripted play (app/play/PlaythroughHost.h):
// the game started as the program starts it (GameLaunch, through AppStart) on a
// headless engine, with the host's frames, active scene, data folder and errors,
// and a restart as a process that quits and starts again over the data folder
// it kept. The lobby, playthrough and game-through tests stand on it. Only for
// the app's test binaries.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/play/PlaythroughHost.h"
#include "support/HeadlessEngine.h"
#include "support/HeadlessGame.h"

namespace quillfen::test {

class HeadlessGameHost : public HeadlessGameTest, public PlaythroughHost {
protected:
    void AdvanceSeconds(double seconds) override { engine_->AdvanceSeconds(seconds); }
    void AdvanceFrame(double seconds) override { engine_->AdvanceFrames(1, seconds); }
    std::string ActiveScene() const override { return Active(); }
    std::filesystem::path DataFolder() const override { return engine_->TempDir() / "data"; }
    std::string Errors() const override { return logs_.Errors(); }
    // The run script's quit and resume: the whole data folder kept.
    void Restart() override { ASSERT_NO_FATAL_FAILURE(Relaunch()); }

    // The frames' length while the game starts from its logo.
    virtual double StartFrameSeconds() const { return HeadlessEngine::kDefaultFrameSeconds; }
    // The folder the game reads its bundles from at every start; empty: the shipped ones the build packs.
    virtual std::filesystem::path BundleFolder() const { return {}; }
    // What a test changes in the game's options before every start (the device the screens run on).
    virtual void Configure(AppScenes::Options& /*options*/) {}

    // The game's start as the program makes it, on a new engine: the logo (its waits shortened), then the start
    // scene into the lobby. Call under ASSERT_NO_FATAL_FAILURE.
    void StartFromLogo() {
        engine_ = std::make_unique<HeadlessEngine>();
        ASSERT_NO_FATAL_FAILURE(BootFromLogo());
    }

    // As a process that ends and starts again: the engine and everything the start-up left process-wide go, the
    // data folder is kept (only the files `only` names, when it names any), and the game starts anew over it
    // from its logo. Call under ASSERT_NO_FATAL_FAILURE.
    void Relaunch(const std::vector<std::filesystem::path>& only = {}) {
        namespace fs = std::filesystem;
        const fs::path kept = fs::temp_directory_path() / ("quillfen-restart-" + std::to_string(::getpid()));
        fs::remove_all(kept);
        if (only.empty()) {
            fs::copy(DataFolder(), kept, fs::copy_options::recursive);
        } else {
            fs::create_directories(kept);
            for (const fs::path& file : only) fs::copy(DataFolder() / file, kept / file);
        }
        engine_.reset();
        std::destroy_at(&app_);  // what the start-up left process-wide, as at the end of a test
        std::construct_at(&app_);
        engine_ = std::make_unique<HeadlessEngine>();
        fs::copy(kept, DataFolder(), fs::copy_options::recursive);
        fs::remove_all(kept);
        ASSERT_NO_FATAL_FAILURE(BootFromLogo());
    }

private:
    void BootFromLogo() {
        AppScenes::Options options;
        options.logoSeconds = 0.25;
        options.changeSceneDelayAfterAnim = 0.25;
        Configure(options);
        if (const std::filesystem::path bundles = BundleFolder(); !bundles.empty()) app_.UseBundles(bundles);
        ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes(), options));
        ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
        for (int i = 0; i < 200 && Active() != "Lobby"; ++i) AdvanceFrame(StartFrameSeconds());
        ASSERT_EQ(Active(), "Lobby") << logs_.Errors();
    }
};

}  // namespace quillfen::test
