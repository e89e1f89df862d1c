// The game's own start (GameLaunch, as the program makes it) on an engine a
// test made (headless or windowed): the logo, "Start" with the persistent root,
// "Loading", the lobby and a battle scene the test fills, over the bundles the
// build packs, with the managers the root starts. What the start leaves
// process-wide (the lobby, the clocks' tasks, and here the game mode flow's
// run and the table store) is put back when the object goes; destroy it after
// the engine. Only for the app's test binaries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppScenes.h"
#include "app/GameModeFlow.h"
#include "app/GameLaunch.h"
#include "core/ConfigTables.h"
#include "engine/scene/SceneManager.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen::test {

class AppStart {
public:
    AppStart() = default;
    ~AppStart() {
        start_.reset();
        GameModeFlow::Instance().Reset();
        ConfigTables::Clear();
    }
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;

    // Registers the scenes; call under ASSERT_NO_FATAL_FAILURE. The saves go
    // into the device's data folder (the test engine's).
    void Register(engine::SceneManager& scenes, AppScenes::Options options = {}) {
        std::filesystem::path bundles = bundles_;
        if (bundles.empty()) {
            ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
        }
        auto previous = options.root.onManagerStarted;
        options.root.onManagerStarted = [this, previous](std::string_view name) {
            managers.emplace_back(name);
            if (previous) previous(name);
        };
        start_ = std::make_unique<GameLaunch>();
        std::string message;
        ASSERT_TRUE(start_->Begin(scenes, bundles.string() + "/", std::move(options), message)) << message;
    }

    // The game reads its bundles from this folder (a test's copy of the shipped ones) instead; before Register.
    void UseBundles(std::filesystem::path folder) { bundles_ = std::move(folder); }

    std::vector<std::string> managers;

private:
    std::filesystem::path bundles_;
    std::unique_ptr<GameLaunch> start_;
};

}  // namespace quillfen::test
