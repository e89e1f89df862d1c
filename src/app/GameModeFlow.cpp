#include "app/GameModeFlow.h"

#include <algorithm>
#include <string>

#include "app/LobbyProgress.h"
#include "app/SceneLoader.h"
#include "battle/board/BattlefieldGraph.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "config/ChapterCfg.h"
#include "config/EndlessCfg.h"
#include "config/MapCfg.h"
#include "core/ConfigTables.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "run/modes/ModeServices.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

GameModeFlow::GameModeFlow(SceneLoader* loader) : loader_(loader) {}

SceneLoader& GameModeFlow::Loader() {
    return loader_ ? *loader_ : SceneLoader::Instance();
}

void GameModeFlow::StartExplore(const ChapterCfg& chapter) {
    const MapCfg* map = ConfigTables::Get<MapCfg>(chapter.mapId);
    if (!map) {
        engine::Log::Error(kChannel,
                           "Explore run of chapter " + chapter.id + " not started: no MapCfg row " + chapter.mapId);
        return;
    }
    const RunRows before = Rows();
    chapter_ = &chapter;
    mode_ = GameMode::Explore;
    map_ = map;
    // A refused change (no scene of that index, another change running) starts no run.
    if (!Loader().ChangeScene(map_->sceneIndex)) {
        Restore(before);
        engine::Log::Warning(kChannel,
                             "Explore run of chapter " + chapter.id + " not started: the scene change was refused");
        return;
    }
    LobbyProgress::MarkChapterProgressing(chapter.id);
}

void GameModeFlow::StartEndless() {
    const EndlessCfg* row = nullptr;
    const std::shared_ptr<EndlessData> data = ModeSaves().Load<EndlessData>();
    if (data && !data->endlessCfgID.empty() && ConfigTables::Has<EndlessCfg>(data->endlessCfgID)) {
        row = ConfigTables::Get<EndlessCfg>(data->endlessCfgID);
    } else {
        const std::vector<EndlessCfg*>& rows = ConfigTables::GetAll<EndlessCfg>();
        if (!rows.empty()) row = RandomUtil::PickRandom(rows);
    }
    if (!row) {
        engine::Log::Info(kChannel, "m_curEndlessCfg=null");
        engine::Log::Error(kChannel, "Endless run not started: the EndlessCfg table has no row");
        return;
    }
    const MapCfg* map = ConfigTables::Get<MapCfg>(row->mapCfgId);
    if (!map) {
        engine::Log::Error(kChannel, "Endless run of " + row->id + " not started: no MapCfg row " + row->mapCfgId);
        return;
    }
    const RunRows before = Rows();
    endless_ = row;
    mode_ = GameMode::Endless;
    map_ = map;
    if (!Loader().ChangeScene(map_->sceneIndex)) {
        Restore(before);
        engine::Log::Warning(kChannel, "Endless run of " + row->id + " not started: the scene change was refused");
    }
}

GameModeFlow::RunRows GameModeFlow::Rows() const {
    return {mode_, chapter_, endless_, map_};
}

void GameModeFlow::Restore(const RunRows& rows) {
    mode_ = rows.mode;
    chapter_ = rows.chapter;
    endless_ = rows.endless;
    map_ = rows.map;
}

void GameModeFlow::RestartRun() {
    switch (mode_) {
        case GameMode::Explore:
            ModeSaves().Delete<ExploreData>();
            ReturnToLobby();
            break;
        case GameMode::Endless: {
            auto* endless = dynamic_cast<EndlessModeSystem*>(BattleMono::GetSystem<BattleModeSystem>());
            if (!endless) {
                engine::Log::Warning(kChannel, "restart of the Endless run ignored: no Endless battle is running");
                return;
            }
            endless->OnRunOver();
            break;
        }
        case GameMode::Simulator:
            break;
    }
}

void GameModeFlow::ReturnToLobby() {
    Loader().ChangeScene(kLobbyBuildIndex, [] { OpenStartScreen(); });
}

void GameModeFlow::Reset() {
    mode_ = GameMode::Simulator;
    chapter_ = nullptr;
    endless_ = nullptr;
    map_ = nullptr;
}

void GameModeFlow::OpenStartScreen() {
    const auto& names = UIFrameworkPrefabTypes::ScreenNames();
    if (std::find(names.begin(), names.end(), kStartScreen) == names.end()) {
        engine::Log::Info(kChannel, "the home screen is not in this build yet; the lobby opens without it");
        return;
    }
    UIManager::Current().Open(kStartScreen);
}

void GameModeFlow::InstallSeams() {
    ModeServices::Handlers handlers = ModeServices::Get();
    handlers.getMode = [this] { return mode_; };
    handlers.getEndlessCfgId = [this] { return endless_ ? endless_->id : std::string(); };
    handlers.getChapterId = [this] { return chapter_ ? chapter_->id : std::string(); };
    ModeServices::SetHandlers(std::move(handlers));
    BattleMono::SetModeSource([this] { return std::optional<GameMode>(mode_); });
    BattlefieldGraph::SetMapSource([this] { return map_; });
    NewbieRewardSystem::SetProgressSource([this]() -> std::optional<NewbieProgress> {
        NewbieProgress progress;
        progress.mode = mode_;
        progress.endlessBestLevel = ModeSaves().GameData().endlessBestLevel;
        progress.chapterProgress = LobbyProgress::ChapterProgress();
        return progress;
    });
}

void GameModeFlow::RemoveSeams() {
    ModeServices::Handlers handlers = ModeServices::Get();
    handlers.getMode = {};
    handlers.getEndlessCfgId = {};
    handlers.getChapterId = {};
    ModeServices::SetHandlers(std::move(handlers));
    BattleMono::SetModeSource({});
    BattlefieldGraph::SetMapSource({});
    NewbieRewardSystem::SetProgressSource({});
}

}  // namespace quillfen
