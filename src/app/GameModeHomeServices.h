// The home services as the app answers them: the game mode flow starts the
// runs, tells the run's mode, restarts the run and goes back to the lobby.
// MetaSystemHub registers one in the lobby container. Main thread only.
#pragma once

#include "ui/home/HomeServices.h"

namespace quillfen {

class GameModeFlow;

class GameModeHomeServices : public HomeServices {
public:
    explicit GameModeHomeServices(GameModeFlow& flow) : flow_(flow) {}

    void StartExplore(const ChapterCfg& chapter) override;
    void StartEndless() override;
    GameMode GetMode() const override;
    void RestartRun() override;
    void ReturnToLobby() override;

private:
    GameModeFlow& flow_;
};

}  // namespace quillfen
