#include "app/GameModeFlow.h"

#include <algorithm>
#include <string>

#include "app/LobbyProgress.h"
#include "app/MetaSystemHub.h"
#include "app/SceneLoader.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "config/ChapterCfg.h"
#include "config/EndlessCfg.h"
#include "config/MapCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/shop/DeckRolePools.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/framework/CommonDialogUI.h"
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
        case GameMode::Explore: {
            // A run that ended (lost) asks for the restart from its result screen, which said so; one given up
            // from the settings has none, and the lobby says that it ended.
            const bool givenUp = !UIManager::Current().IsOpen(ExploreResultUI::ClassName);
            ModeSaves().Delete<ExploreData>();
            Loader().ChangeScene(kLobbyBuildIndex, [givenUp] {
                OpenStartScreen();
                if (givenUp) TellRunGivenUp();
            });
            break;
        }
        case GameMode::Endless: {
            auto* endless = dynamic_cast<EndlessModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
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

void GameModeFlow::TellRunGivenUp() {
    // A notice the player closes: a toast went by unread, its 1.5 s begun as the lobby was let in, under the
    // loading screen's fade. In turn, so a notice already shown is read first, never written over.
    CommonDialogUI::ShowInTurn([](CommonDialogUI& dialog) {
        dialog.Setup1ButtonDialog(Localization::GetText("UI_Prompt"), Localization::GetText(kRunGivenUpKey),
                                  [] { return true; });
    });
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

RunStart GameModeFlow::MakeRunStart() const {
    RunStart start;
    start.mode = mode_;
    start.map = map_;
    start.endlessCfgId = endless_ ? endless_->id : std::string();
    start.chapterId = chapter_ ? chapter_->id : std::string();
    start.progress = RunStart::PlayerProgress{ModeSaves().GameData().endlessBestLevel, LobbyProgress::ChapterProgress()};
    // The pools are read as the shop fills them, from the lobby's decks as they are then; with no lobby
    // (a battle scene started on its own) those of a run with no stored deck.
    start.deckPools = [](int deckId) {
        if (const DeckSystem* decks = LobbySystems::Get<DeckSystem>()) return decks->BuildRolePools(deckId);
        return DeckRolePools::BuiltIn();
    };
    return start;
}

}  // namespace quillfen
