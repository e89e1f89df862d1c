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
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace quillfen {

namespace {

// The logo: the game's colour over the whole screen; in its upper half a medallion with the game's book between
// two feathered wings (the quill the name speaks of), and below it a light band with the game's name.
engine::Node* LogoPart(engine::Node& parent, const char* name, engine::Vector2 lower, engine::Vector2 upper) {
    engine::Node* part = parent.CreateChild(name);
    auto* rect = part->AddComponent<engine::RectTransform>();
    rect->SetAnchors(lower, upper);
    rect->SetSizeDelta({0, 0});
    return part;
}

void BuildLogoPicture(engine::Node& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    LogoPart(root, "Back", {0, 0}, {1, 1})->AddComponent<engine::Image>()->SetColor(AppScenes::kLogoColor);
    // The emblem keeps its pictures' shapes at 16:9: the medallion 288 square, each wing 384 x 144 (its
    // sprite's 192 x 72 doubled), its root at the medallion's edge.
    LogoPart(root, "WingLeft", {0.225f, 0.547f}, {0.425f, 0.68f})->AddComponent<engine::Image>()->SetSprite(
        {std::string(AppScenes::kLogoAtlas), "logo_wing_l"});
    LogoPart(root, "WingRight", {0.575f, 0.547f}, {0.775f, 0.68f})->AddComponent<engine::Image>()->SetSprite(
        {std::string(AppScenes::kLogoAtlas), "logo_wing_r"});
    LogoPart(root, "Medal", {0.425f, 0.48f}, {0.575f, 0.747f})->AddComponent<engine::Image>()->SetSprite(
        {std::string(AppScenes::kLogoAtlas), "logo_medal"});
    engine::Node* band = LogoPart(root, "Band", {0.2f, 0.25f}, {0.8f, 0.37f});
    band->AddComponent<engine::Image>()->SetColor(AppScenes::kLogoBandColor);
    engine::Node* title = LogoPart(*band, "Title", {0, 0}, {1, 1});
    // The game's name is drawn in its Latin font in every language.
    title->SetTag(std::string(engine::FontRegistry::kOwnFontTag));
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
