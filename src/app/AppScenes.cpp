#include "app/AppScenes.h"

#include <memory>

#include "app/GameStart.h"
#include "app/LogoScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace quillfen {

void AppScenes::Register(engine::SceneManager& scenes, Options options) {
    auto shared = std::make_shared<Options>(std::move(options));
    scenes.Register("Logo", kLogo, [shared](engine::Scene& scene) {
        auto* logo = scene.CreateRoot("Logo")->AddComponent<LogoScene>();
        logo->changeSceneDelayAfterAnim = shared->changeSceneDelayAfterAnim;
        auto* anim = scene.CreateRoot("LogoAnim")->AddComponent<logoAnim>();
        anim->logoScene = logo;
        anim->animSeconds = shared->logoSeconds;
    });
    scenes.Register("Start", kStart, [shared](engine::Scene& scene) {
        scene.CreateRoot("GameBase")->AddComponent<GameBase>(shared->root);
        scene.CreateRoot("GameStart")->AddComponent<GameStart>();
    });
    scenes.Register("Loading", kLoading, [](engine::Scene& scene) { scene.CreateRoot("Loading"); });
    scenes.Register("Lobby", kLobby, [](engine::Scene& scene) { scene.CreateRoot("Lobby"); });
    scenes.Register("Battle", kBattle, [shared](engine::Scene& scene) {
        if (shared->buildBattle) shared->buildBattle(scene);
    });
}

}  // namespace quillfen
