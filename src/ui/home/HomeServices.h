// HomeServices: what the screens ask of the app's scene flow above them. The
// start screen and the chapter card start runs; the settings screen, the run
// result screens and the battle result screen read the run's mode, give the
// run up or go back to the lobby. An interface the app registers in the lobby
// container (MetaSystemHub) beside the systems, implemented by the game mode
// flow. A screen reaches it through In, which reports a container without one
// by name ("HomeServices.<hook>", engine::MissingHook) and answers null, so the
// call does nothing. Main thread only.
#pragma once

#include <string_view>

#include "core/GameMode.h"
#include "core/GameSystem.h"

namespace quillfen {

class ChapterCfg;
class ISystemContainer;

class HomeServices : public GameSystem {
public:
    static constexpr std::string_view ClassName = "HomeServices";
    static constexpr std::string_view kChannel = "home";

    virtual void StartExplore(const ChapterCfg& chapter) = 0;
    virtual void StartEndless() = 0;
    // The run in progress: its mode, giving it up, and going back to the lobby.
    virtual GameMode GetMode() const = 0;
    virtual void RestartRun() = 0;
    virtual void ReturnToLobby() = 0;

    // The services registered in the container; null, reported as "HomeServices.<hook>", when it holds none.
    static HomeServices* In(const ISystemContainer* container, std::string_view hook);
    // The same in the lobby's container (LobbySystems).
    static HomeServices* InLobby(std::string_view hook);
};

}  // namespace quillfen
