// Simulator: the root of the simulator scene, a developer's scene that plays
// fight after fight with fixed rosters, without the lobby, a deck or a run.
// Nothing in the game opens it: a developer starts it from the command line
// (`quillfen --scene Simulator`, also with `--headless --frames N`).
//
// When it wakes it becomes the current root, starts the eight managers a
// battle needs with itself as host (the colour-assist setting, the asset
// loader, the UI manager, the object pool, the audio manager, localization,
// the save file manager, the scene loader: the game root's list up to the
// scene loader, in its order), installs the game mode flow as the battle's mode
// source and the UI manager as the one that opens the battle's screens, then reads its settings from the scene's template
// "Prefab/Scene/Simulator" and seeds the shared random with the template's
// seed, so one seed gives the same fights. When it starts it switches on the
// template's battle node and puts the game's battle scene there; since no run
// was started the battle plays in the simulator mode, which takes the player's
// roster and every enemy wave from this root and starts every fight by itself.
// Every frame it ticks the audio cooldowns and the delayed calls, as the game
// root does.
//
// Template: a root whose "SimulatorSettings" component holds playerRoles and
// enemyRoles (arrays of role row ids; entry i goes to cell i; "0" or "" asks
// for a random role), autoWave (int) and seed (int), and a child "Battle"
// (switched off) where the battle goes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/RunStart.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/framework/DevicePlatform.h"

namespace quillfen {

namespace engine {
class Scene;
}

class Simulator : public engine::Component {
public:
    static constexpr std::string_view ClassName = "Simulator";
    static constexpr std::string_view kChannel = "simulator";
    static constexpr std::string_view kTemplatePath = "Prefab/Scene/Simulator";
    static constexpr std::string_view kSettingsType = "SimulatorSettings";

    struct Options {
        // Replaces the template's seed (the command line's --seed).
        std::optional<std::int32_t> seed;
        // Called after each manager's start, with its class name (tests watch the order).
        std::function<void(std::string_view)> onManagerStarted;
        // The device the screens run on: the game root's (AppScenes gives it).
        DevicePlatform platform;
    };

    // Fills the scene: a root "Simulator" carrying this component.
    static void Build(engine::Scene& scene, Options options);
    // The managers' class names in the order the root starts them.
    static const std::vector<std::string_view>& ManagerOrder();

    // The root that woke last; none once it is gone.
    static Simulator* Instance();
    // True from the moment a root wakes until that root is destroyed.
    static bool IsSimulatorRun() { return isSimulatorRun_; }

    Simulator() = default;
    explicit Simulator(Options options) : options_(std::move(options)) {}

    std::string_view TypeName() const override { return ClassName; }
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

    engine::NodeHandle battle;
    // Fights the round wait state started by itself; starts at the template's value.
    std::int32_t autoWave = 0;
    std::vector<std::string> playerRoles;
    std::vector<std::string> enemyRoles;
    std::int32_t seed = 0;

private:
    void ReadTemplate();
    // What the battle starts from: the simulator's mode, the template's rosters, this root's fight count.
    RunStart MakeRunStart();

    static bool isSimulatorRun_;
    Options options_;
    bool started_ = false;
};

}  // namespace quillfen
