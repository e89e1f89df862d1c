// The game's start on an engine, the one the program makes in the window and
// headless and the one the app's tests make: the game's frame clock on the
// engine's frames (it drives the delayed calls and the regulators), the tweens
// and the animators' system, the asset loader over the bundles folder, and the
// game's scenes registered (the first one is the caller's to load). When the
// object goes it takes out what the start left process-wide: the lobby, the
// tweens, the animators' system and the frame clock's task. It outlives the
// engine it started on: Begin after the engine is made, the end after it went.
#pragma once

#include <string>

#include "app/AppScenes.h"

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

    // `bundlesFolder` ends with "/". Once per object.
    void Begin(engine::SceneManager& scenes, const std::string& bundlesFolder, AppScenes::Options options);

private:
    int frameClockTask_ = 0;
    bool begun_ = false;
};

}  // namespace quillfen
