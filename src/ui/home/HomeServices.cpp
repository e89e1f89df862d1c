#include "ui/home/HomeServices.h"

#include <utility>

#include "engine/core/MissingHook.h"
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
        engine::MissingHook::Report("HomeServices.startExplore");
        return;
    }
    Current().startExplore(chapter);
}

void HomeServices::StartEndless() {
    if (!Current().startEndless) {
        engine::MissingHook::Report("HomeServices.startEndless");
        return;
    }
    Current().startEndless();
}

GameMode HomeServices::GetMode() {
    if (!Current().getMode) {
        engine::MissingHook::Report("HomeServices.getMode");
        return GameMode::Simulator;
    }
    return Current().getMode();
}

void HomeServices::RestartRun() {
    if (!Current().restartRun) {
        engine::MissingHook::Report("HomeServices.restartRun");
        return;
    }
    Current().restartRun();
}

void HomeServices::ReturnToLobby() {
    if (!Current().returnToLobby) {
        engine::MissingHook::Report("HomeServices.returnToLobby");
        return;
    }
    Current().returnToLobby();
}

bool HomeServices::OpenDeckSelect(GameMode mode, std::function<void()> onStart) {
    UIBase* screen = UIManager::Current().Open("DeckSelectUI");
    if (!screen) return false;
    if (!Current().setupDeckSelect) {
        engine::MissingHook::Report("HomeServices.setupDeckSelect");
        return true;
    }
    Current().setupDeckSelect(*screen, mode, std::move(onStart));
    return true;
}

}  // namespace quillfen
