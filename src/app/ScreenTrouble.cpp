#include "app/ScreenTrouble.h"

#include <filesystem>
#include <string>

#include "app/GameModeFlow.h"
#include "app/GameStart.h"
#include "app/SceneLoader.h"
#include "assets/AssetBundleManager.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "ui/framework/LoadUI.h"
#include "ui/framework/ScreenTroubleNotice.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"

namespace quillfen {

namespace {

std::string ScreenPath(std::string_view name) {
    return std::string(UIManager::kScreenFolder) + std::string(name);
}

// Whether the screen was asked for in the lobby (no run is being played there).
bool InLobby() {
    engine::Engine* running = engine::Engine::TryCurrent();
    const engine::Scene* scene = running ? running->Scenes().ActiveScene() : nullptr;
    return scene && scene->Name() == GameStart::kLobbyScene;
}

}  // namespace

ScreenTrouble::ScreenTrouble(UIManager& ui) : ui_(ui) {
    subscriptions_.Add(UIManager::ScreenUnmade, this, &ScreenTrouble::OnUnmade);
}

std::string ScreenTrouble::FileOf(std::string_view templatePath) {
    const std::filesystem::path root = AssetBundleManager::Instance().Storage().Root();
    return (root / engine::BundleNaming::BundleNameOfPath(templatePath)).lexically_normal().string();
}

void ScreenTrouble::OnUnmade(const std::string& templatePath) {
    UIManager& ui = ui_;
    // The scene change goes on without its cover: nothing the player needs is missing.
    if (templatePath == ScreenPath(LoadUI::ClassName)) return;
    if (ScreenTroubleNotice::Find(ui)) {
        engine::Log::Warning(kChannel, "the notice of a screen that cannot open is shown already; " +
                                           std::string(templatePath) + " is not told again");
        return;
    }
    const std::string file = FileOf(templatePath);
    ScreenTroubleNotice::Content content;
    content.title = Localization::GetText(kTitleKey);
    if (templatePath == ScreenPath(GameModeFlow::kStartScreen)) {
        // The lobby is what cannot open: no way back is left but to end the game, saying why.
        content.message = LocalizedText::Format(kNoLobbyKey, {file});
        content.button = Localization::GetText(kQuitButtonKey);
        const std::string reason = "the lobby cannot open: its file " + file + " cannot be read (damaged or missing)";
        UIManager* manager = &ui;
        content.onPress = [manager, reason] {
            manager->Platform().Quit(reason);
            return true;
        };
    } else {
        // In a run, the run save is what the way back keeps; in the lobby there is no run to speak of.
        content.message = LocalizedText::Format(InLobby() ? kLobbyBackKey : kBackKey, {file});
        content.button = Localization::GetText(kBackButtonKey);
        content.onPress = [] {
            // A change under way (the one this screen came with) would refuse the way back: the notice waits.
            if (SceneLoader::Instance().IsBusy()) return false;
            HomeServices* home = HomeServices::InLobby("returnToLobby");
            if (!home) return false;
            home->ReturnToLobby();
            return true;
        };
    }
    engine::Log::Info(kChannel, "the player is told that " + std::string(templatePath) + " cannot open (" + file + ")");
    ScreenTroubleNotice::Show(ui, std::move(content));
}

}  // namespace quillfen
