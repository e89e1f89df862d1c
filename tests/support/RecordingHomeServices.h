// The app's scene flow for tests of the screens: it answers the home services
// in place of the game mode flow, keeps each call as one line ("explore
// <chapter id>", "endless", "restart", "lobby") and hands it to the optional
// journal, and answers the mode the test sets. A fixture registers it in the
// lobby it builds (ScopedLobby's container, or MetaSystemHub's constructor);
// a test of screens that need no lobby system opens a HomeServicesLobby. A
// test of the game's own flow starts the app instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "config/ChapterCfg.h"
#include "meta/progression/LobbyContainer.h"
#include "ui/home/HomeServices.h"

namespace quillfen {

class RecordingHomeServices final : public HomeServices {
public:
    void StartExplore(const ChapterCfg& chapter) override { Note("explore " + chapter.id); }
    void StartEndless() override { Note("endless"); }
    GameMode GetMode() const override { return mode; }
    void RestartRun() override { Note("restart"); }
    void ReturnToLobby() override { Note("lobby"); }

    std::vector<std::string> calls;
    GameMode mode = GameMode::Simulator;
    std::function<void(const std::string& line)> journal;

private:
    void Note(const std::string& line) {
        calls.push_back(line);
        if (journal) journal(line);
    }
};

// A lobby of the recorded scene flow only, open while the object lives.
class HomeServicesLobby {
public:
    HomeServicesLobby() {
        lobby_.Systems().Register<HomeServices>(home);
        lobby_.Open();
    }
    HomeServicesLobby(const HomeServicesLobby&) = delete;
    HomeServicesLobby& operator=(const HomeServicesLobby&) = delete;

    std::shared_ptr<RecordingHomeServices> home = std::make_shared<RecordingHomeServices>();

private:
    LobbyContainer lobby_;
};

}  // namespace quillfen
