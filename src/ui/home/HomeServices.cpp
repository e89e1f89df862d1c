#include "ui/home/HomeServices.h"

#include <utility>

#include "engine/core/Log.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
namespace {

HomeServices::Handlers& Current() {
    static HomeServices::Handlers handlers;
    return handlers;
}

}  // namespace

void HomeServices::SetHandlers(Handlers handlers) {
    Current() = std::move(handlers);
}

const HomeServices::Handlers& HomeServices::Get() {
    return Current();
}

void HomeServices::StartExplore(const ChapterCfg& chapter) {
    if (!Current().startExplore) {
        engine::Log::Warning(kChannel, "no run starter installed: the Explore run does not start");
        return;
    }
    Current().startExplore(chapter);
}

void HomeServices::StartEndless() {
    if (!Current().startEndless) {
        engine::Log::Warning(kChannel, "no run starter installed: the Endless run does not start");
        return;
    }
    Current().startEndless();
}

GameMode HomeServices::GetMode() {
    return Current().getMode ? Current().getMode() : GameMode::Simulator;
}

void HomeServices::RestartRun() {
    if (Current().restartRun) Current().restartRun();
}

void HomeServices::ReturnToLobby() {
    if (!Current().returnToLobby) {
        engine::Log::Warning(kChannel, "no run flow installed: the lobby does not open");
        return;
    }
    Current().returnToLobby();
}

bool HomeServices::OpenDeckSelect(GameMode mode, std::function<void()> onStart) {
    UIBase* screen = UIManager::Current().Open("DeckSelectUI");
    if (!screen) return false;
    if (!Current().setupDeckSelect) {
        engine::Log::Warning(kChannel, "the deck selection screen opened without its set-up");
        return true;
    }
    Current().setupDeckSelect(*screen, mode, std::move(onStart));
    return true;
}

}  // namespace quillfen
