// HomeServices: what the home screens ask of the layers above them. The start
// screen and the chapter card start runs, and the deck selection screen takes
// the mode and the action to run once a deck is chosen; the app installs the
// run starters (the game mode flow) and the deck selection screen its set-up.
// A handler nobody installed is a missing join: reaching it is reported by
// name (engine::MissingHook) and the call does nothing. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "core/GameMode.h"

namespace quillfen {

class ChapterCfg;
class UIBase;

class HomeServices {
public:
    static constexpr std::string_view kChannel = "home";

    struct Handlers {
        std::function<void(const ChapterCfg&)> startExplore;
        std::function<void()> startEndless;
        // The run in progress: its mode, giving it up, and going back to the lobby.
        std::function<GameMode()> getMode;
        std::function<void()> restartRun;
        std::function<void()> returnToLobby;
        // Hands the opened deck selection screen its mode and start action.
        std::function<void(UIBase& deckSelect, GameMode mode, std::function<void()> onStart)> setupDeckSelect;
    };

    static void SetHandlers(Handlers handlers);
    static const Handlers& Get();

    static void StartExplore(const ChapterCfg& chapter);
    static void StartEndless();
    static GameMode GetMode();
    static void RestartRun();
    static void ReturnToLobby();
    // Opens the deck selection screen by name and sets it up for the mode; false when it did not open.
    static bool OpenDeckSelect(GameMode mode, std::function<void()> onStart);
};

}  // namespace quillfen
