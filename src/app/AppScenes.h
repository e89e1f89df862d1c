// The scenes of the game's build, by name and build index: the logo (0), the
// start scene with the persistent root (1), the loading scene a scene change
// passes through (2), the lobby (3, the index the game mode flow returns to)
// and the battle scene (4, the index the shipped map rows name); the simulator
// scene (5) is a developer's, opened only from the command line.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/GameBase.h"
#include "app/Simulator.h"
#include "engine/math/Color.h"

namespace quillfen {


namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

class AppScenes {
public:
    static constexpr int kLogo = 0;
    static constexpr int kStart = 1;
    static constexpr int kLoading = 2;
    static constexpr int kLobby = 3;
    static constexpr int kBattle = 4;
    static constexpr int kSimulator = 5;
    static constexpr engine::Color kLogoColor{0.10f, 0.30f, 0.36f, 1.0f};
    static constexpr engine::Color kLogoBandColor{0.93f, 0.89f, 0.76f, 1.0f};
    // The name the logo shows on its band, in the game's Latin font.
    static constexpr std::string_view kGameName = "Quillfen";
    static constexpr std::string_view kLogoFont = "Fonts/font_eu";
    // The atlas of the logo's pictures (its medallion and wings).
    static constexpr std::string_view kLogoAtlas = "Common";

    struct Options {
        // The root's platform is the device of the whole game: the simulator's root gets it too.
        GameBase::Options root;
        // Seconds the logo shows before its end event, and the wait after it.
        float logoSeconds = 1.0f;
        float changeSceneDelayAfterAnim = 2.0f;
        // The simulator scene's root (its seed in place of the template's, a start watcher).
        Simulator::Options simulator;
    };

    static void Register(engine::SceneManager& scenes, Options options);
};

}  // namespace quillfen
