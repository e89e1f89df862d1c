/*
 * Passes each call straight to the flow held by reference, which must outlive this object.
 */
#include "app/GameModeHomeServices.h"

#include "app/GameModeFlow.h"

namespace quillfen {

void GameModeHomeServices::StartExplore(const ChapterCfg& chapter) {
    // The flow keeps the chapter's address, so the row must stay alive after this call.
    flow_.StartExplore(chapter);
}

void GameModeHomeServices::StartEndless() {
    flow_.StartEndless();
}

GameMode GameModeHomeServices::GetMode() const {
    return flow_.GetMode();
}

void GameModeHomeServices::RestartRun() {
    flow_.RestartRun();
}

void GameModeHomeServices::ReturnToLobby() {
    flow_.ReturnToLobby();
}

}  // namespace quillfen
