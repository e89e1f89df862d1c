// The game's own scenes on an engine a test made (headless or windowed): the
// logo, "Start" with the persistent root, "Loading", the lobby and a battle
// scene the test fills, over the bundles the build packs, with the managers
// the root starts. What the start-up leaves process-wide (the game mode flow's
// sources, the lobby systems, the table store) is put
// back when the object goes; destroy it after the engine. Only for the app's
// test binaries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/GameModeFlow.h"
#include "app/MetaSystemHub.h"
#include "assets/AssetBundleManager.h"
#include "core/ConfigTables.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen::test {

class AppStart {
public:
    AppStart() = default;
    ~AppStart() {
        GameModeFlow::Instance().Reset();
        MetaSystemHub::Instance().Release();
        ConfigTables::Clear();
        if (tweens_) {
            engine::TweenManager::Shared().KillAll();
            engine::TweenManager::Uninstall();
        }
    }
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;

    // Registers the scenes; call under ASSERT_NO_FATAL_FAILURE. The saves go
    // into the device's data folder (the test engine's).
    void Register(engine::SceneManager& scenes, AppScenes::Options options = {}) {
        std::filesystem::path bundles;
        ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
        engine::TweenManager::Install();
        tweens_ = true;
        AssetBundleManager::Instance().Reset(bundles.string() + "/");
        auto previous = options.root.onManagerStarted;
        options.root.onManagerStarted = [this, previous](std::string_view name) {
            managers.emplace_back(name);
            if (previous) previous(name);
        };
        AppScenes::Register(scenes, std::move(options));
    }

    std::vector<std::string> managers;

private:
    bool tweens_ = false;
};

}  // namespace quillfen::test
