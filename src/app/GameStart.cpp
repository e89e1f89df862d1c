/*
 * Passes control on with a single engine scene load in Start.
 */
#include "app/GameStart.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace quillfen {

void GameStart::Start() {
    engine::Engine::Current().Scenes().LoadScene(kLobbyScene);
}

}  // namespace quillfen
