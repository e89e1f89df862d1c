// The game's start on an engine, the one the program makes in the window and
// headless and the one the app's tests make: the asset loader started once over
// the bundles folder with every shipped table loaded from it, the game's frame
// clock on the engine's frames (it drives the delayed calls and the regulators),
// the tweens and the animators' system, and the game's scenes registered (the
// first one is the caller's to load). When the
// object goes it takes out what the start left process-wide: the lobby, the
// tweens, the animators' system and the frame clock's task. It outlives the
// engine it started on: Begin after the engine is made, the end after it went.
#pragma once

#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "engine/device/DataFolderLock.h"

namespace quillfen {

namespace engine {
class SceneManager;
}

class GameLaunch {
public:
    GameLaunch() = default;
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    // Loads the shipped tables from the bundle folder (the asset loader reads it from
    // then on), or from the data folder when there are no bundles, replacing whatever
    // tables the store held; false with the reason in `message` when neither loads.
    // Begin's first step; fights started without the game's scenes (the balance tool,
    // the fight tests and benches) call it alone.
    static bool LoadShippedTables(const std::string& bundleFolder, const std::string& dataFolder, std::string& message);

    // `bundlesFolder` ends with "/". Once per object. False, with the reason in
    // `message` and nothing registered, when the shipped tables do not load.
    bool Begin(engine::SceneManager& scenes, const std::string& bundlesFolder, AppScenes::Options options,
               std::string& message);

private:
    std::unique_ptr<engine::DataFolderLock> folderLock_;
    int frameClockTask_ = 0;
    bool begun_ = false;
};

}  // namespace quillfen
