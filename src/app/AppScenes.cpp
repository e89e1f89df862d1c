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
#include "explore/map/NoiseTexture.h"

namespace quillfen {

std::shared_ptr<const NoiseTexture> AppScenes::MakeNoise() {
    // A few slow waves that repeat across the texture (no random draws, whose sequence belongs to the fights):
    // the same texture on every start. The map samples it at 0.003 a unit, so the whole texture spans about
    // 333 units of the map and neighbouring nodes (a lane or a layer apart) are moved alike. The red channel
    // (sideways) changes mostly from lane to lane and the green one (up and down) mostly from layer to layer,
    // each by at most about 0.3 either side of the middle: no two nodes of a map come onto one another, also
    // where the frame's edge holds one of them back (tested for every lane count and map offset).
    constexpr int kSize = 64;
    constexpr float kTurn = 6.2831853f;
    const auto wave = [](float a, float b, float c, float u, float v, const float phases[3]) {
        return 0.5f + a * std::sin(kTurn * (u + phases[0])) + b * std::sin(kTurn * (v + phases[1])) +
               c * std::sin(kTurn * (u + v + phases[2]));
    };
    constexpr float sidewaysPhases[3] = {0.13f, 0.61f, 0.37f};
    constexpr float upwardPhases[3] = {0.71f, 0.29f, 0.83f};
    std::vector<engine::Color> texels;
    texels.reserve(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            texels.push_back({wave(0.10f, 0.30f, 0.05f, u, v, sidewaysPhases),
                              wave(0.15f, 0.06f, 0.04f, u, v, upwardPhases), 0.5f, 1.0f});
        }
    }
    return std::make_shared<NoiseTexture>(kSize, kSize, std::move(texels));
}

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
    if (!options.root.noise) options.root.noise = MakeNoise();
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
    scenes.Register("Battle", kBattle, [shared](engine::Scene& scene) {
        if (shared->buildBattle)
            shared->buildBattle(scene);
        else
            BattleScene::Build(scene, shared->root.analytics);
    });
    scenes.Register("Simulator", kSimulator,
                    [shared](engine::Scene& scene) { Simulator::Build(scene, shared->simulator); });
}

}  // namespace quillfen
