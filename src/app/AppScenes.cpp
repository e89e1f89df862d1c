#include "app/AppScenes.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/AppScreens.h"
#include "app/BattleScene.h"
#include "app/GameStart.h"
#include "app/LogoScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quillfen {

namespace {

// The logo: the game's colour over the whole screen with a light band across it, the game's name on the band.
void BuildLogoPicture(engine::Node& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    engine::Node* back = root.CreateChild("Back");
    auto* backRect = back->AddComponent<engine::RectTransform>();
    backRect->SetAnchors({0, 0}, {1, 1});
    backRect->SetSizeDelta({0, 0});
    back->AddComponent<engine::Image>()->SetColor(AppScenes::kLogoColor);
    engine::Node* band = root.CreateChild("Band");
    auto* bandRect = band->AddComponent<engine::RectTransform>();
    bandRect->SetAnchors({0.2f, 0.45f}, {0.8f, 0.55f});
    bandRect->SetSizeDelta({0, 0});
    band->AddComponent<engine::Image>()->SetColor(AppScenes::kLogoBandColor);
    engine::Node* title = band->CreateChild("Title");
    auto* titleRect = title->AddComponent<engine::RectTransform>();
    titleRect->SetAnchors({0, 0}, {1, 1});
    titleRect->SetSizeDelta({0, 0});
    auto* name = title->AddComponent<engine::Text>();
    name->SetFont(std::string(AppScenes::kLogoFont));
    name->SetFontSize(80);
    name->SetAlignment(engine::TextAnchor::MiddleCenter);
    name->SetColor(AppScenes::kLogoColor);
    name->SetText(std::string(AppScenes::kGameName));
}

}  // namespace

void AppScenes::Register(engine::SceneManager& scenes, Options options) {
    // One device for the whole game: the simulator's screens run on the root's.
    options.simulator.platform = options.root.platform;
    AppScreens::Register();
    auto shared = std::make_shared<Options>(std::move(options));
    scenes.Register("Logo", kLogo, [shared](engine::Scene& scene) {
        engine::Node* root = scene.CreateRoot("Logo");
        auto* logo = root->AddComponent<LogoScene>();
        BuildLogoPicture(*root);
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
    scenes.Register("Battle", kBattle,
                    [shared](engine::Scene& scene) { BattleScene::Build(scene, shared->root.analytics); });
    scenes.Register("Simulator", kSimulator,
                    [shared](engine::Scene& scene) { Simulator::Build(scene, shared->simulator); });
}

}  // namespace quillfen
