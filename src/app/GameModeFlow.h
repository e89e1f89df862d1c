// GameModeFlow: which kind of run the player is in and the table rows that
// make it: the chapter of an Explore run, the row of an Endless run and the
// map of either. It is where the lobby starts a run (by changing to the map's
// battle scene through the scene loader), where the restart buttons end one,
// and where the player goes back to the lobby with the home screen open. The
// mode is the simulator's until a run is started and stays that run's mode
// afterwards, in the lobby too. It keeps no save and creates no system.
//
// A battle scene it changes to starts from the run start it makes
// (MakeRunStart): the mode, the rows, the player's progress and the lobby's
// deck pools. The screens reach it through the home services in the lobby
// container (GameModeHomeServices, which MetaSystemHub registers).
//
// A manager singleton made on first use and never initialised. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "battle/world/RunStart.h"
#include "core/GameMode.h"
#include "core/ManagerSingleton.h"

namespace quillfen {

class ChapterCfg;
class EndlessCfg;
class MapCfg;
class SceneLoader;

class GameModeFlow : public ManagerSingleton<GameModeFlow> {
public:
    static constexpr std::string_view ClassName = "GameModeFlow";
    static constexpr std::string_view kChannel = "flow";
    static constexpr int kLobbyBuildIndex = 3;
    static constexpr std::string_view kStartScreen = "StartUI";
    // The notice the lobby shows after an Explore run was given up (it has no result screen).
    static constexpr std::string_view kRunGivenUpKey = "UI_RunGivenUp";

    // Changes scenes through the given loader (default: the app's).
    explicit GameModeFlow(SceneLoader* loader = nullptr);
    GameModeFlow(const GameModeFlow&) = delete;
    GameModeFlow& operator=(const GameModeFlow&) = delete;

    // An Explore run of the chapter. A chapter whose map row is missing, or a
    // scene change the loader refuses, starts nothing (logged): the mode, the
    // rows and the chapter's progress stay as they were.
    void StartExplore(const ChapterCfg& chapter);
    // An Endless run: the saved run's row, else one drawn from the table. With
    // no row to play (an empty table, a missing map row) or a refused scene
    // change nothing starts (logged), the mode and the rows unchanged.
    void StartEndless();
    // Ends the run by its mode: Explore drops its save and goes to the lobby;
    // Endless ends the running battle's run at once; the simulator does nothing.
    void RestartRun();
    // To the lobby, where the home screen opens as the loading screen starts to fade.
    void ReturnToLobby();

    GameMode GetMode() const { return mode_; }
    const ChapterCfg* GetChapter() const { return chapter_; }
    const EndlessCfg* GetEndless() const { return endless_; }
    const MapCfg* GetMap() const { return map_; }

    // What the next fight starts from: the mode, the map, the endless row or chapter, the player's
    // progress (the best endless level, the chapter progress) and the lobby deck system's pools.
    RunStart MakeRunStart() const;

    // Back to the values of a new process: the simulator's mode and no rows
    // (tests that start the app again, after the table store was emptied).
    void Reset();

    // The home screen when its class is in the build (until then nothing opens).
    static void OpenStartScreen();

private:
    // The lobby's notice that the Explore run was given up.
    static void TellRunGivenUp();
    // What a started run changes, kept to put back when its scene change is refused.
    struct RunRows {
        GameMode mode;
        const ChapterCfg* chapter;
        const EndlessCfg* endless;
        const MapCfg* map;
    };
    RunRows Rows() const;
    void Restore(const RunRows& rows);
    SceneLoader& Loader();

    SceneLoader* loader_;
    GameMode mode_ = GameMode::Simulator;
    const ChapterCfg* chapter_ = nullptr;
    const EndlessCfg* endless_ = nullptr;
    const MapCfg* map_ = nullptr;
};

}  // namespace quillfen
