// The root of the battle scene (one per scene). Builds the battle system
// container in a fixed order, drives the logic-tick systems with a fixed 33 ms
// step (at most one step per rendered frame) and the frame-update systems with
// the frame time, and tears everything down with the scene. Battle code and the
// battle's screens reach the systems through BattleRuntime::GetOptionalSystem<T>() (the
// binding this root owns while its scene runs). The engine calls the four
// component hooks; tests may call Step(dt) directly.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/world/GameMode.h"
#include "battle/world/RunStart.h"
#include "battle/world/ScreenPort.h"
#include "core/IFrameUpdateSystem.h"
#include "core/ILogicTickSystem.h"
#include "core/SystemContainer.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class IAnalytics;
class IBattleRoles;
class ILeaderboard;
class IBattleScreens;
class IBattleSounds;
class ILogicViews;

class BattleMono : public engine::Component {
public:
    // One board cell group: the cell nodes in cell-index order, each carrying its cell handler.
    struct GroupNodes {
        std::vector<engine::NodeHandle> Nodes;
    };
    // What the scene data gives the root.
    struct Settings {
        // Element 0: the player board cells; element 1: the enemy board cells.
        std::vector<GroupNodes> groupNodes;
        // Frame colour per rarity tier (element tier - 1).
        std::vector<engine::Color> rareColors;
        // Parent of every role view.
        engine::NodeHandle unitParent;
        // The battle's screens (the battle scene's joins, a test's recording), registered in the container
        // after the systems; none leaves every screen request reported as a missing join.
        std::shared_ptr<IBattleScreens> screens;
        // The screens' ports of the layers above (the run's, the explore's), registered beside the battle's;
        // a port not given leaves its callers' requests reported as missing joins.
        std::vector<ScreenPort> upperScreens;
        // What the fight starts from (its mode, map, progress, deck pools), registered in the container
        // after the systems; none is reported as a missing join, and the fight builds no mode systems.
        std::optional<RunStart> runStart;
        // The analytics and the leaderboard the app chose, registered after the screens; a call to one
        // that was not given is reported as a missing join by name.
        std::shared_ptr<IAnalytics> analytics;
        std::shared_ptr<ILeaderboard> leaderboard;
        // The battle's sounds (the game's audio, a silent one for a fight nobody hears, a test's recording),
        // registered in the container after the screens; none leaves every sound reported as a missing join.
        std::shared_ptr<IBattleSounds> sounds;
    };

    static constexpr int LogicStepMs = 33;
    // The player cells a run record can hold.
    static constexpr int MaxPlayerCells = 32;

    explicit BattleMono(Settings settings = {});

    // The running battle's root; null when none is running (also after its scene ended).
    static BattleMono* Instance() { return instance_; }

    std::string_view TypeName() const override { return "BattleMono"; }
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    void OnDestroy() override;

    // One rendered frame with the scaled frame time: at most one logic step, then the frame update.
    void Step(float dt);

    const std::vector<engine::Color>& RareColors() const { return settings_.rareColors; }
    engine::Node* UnitParent() const { return settings_.unitParent.Get(); }

    int logicFrameCount() const { return logicFrameCount_; }
    float renderUpdateInterpolation() const { return renderUpdateInterpolation_; }
    ISystemContainer& Context() { return context_; }
    // Test seam: the wiring tests check which systems the loop ticks and updates, in order.
    const std::vector<ILogicTickSystem*>& LogicTickSystems() const { return logicTickSystems_; }
    const std::vector<IFrameUpdateSystem*>& FrameUpdateSystems() const { return frameUpdateSystems_; }

    // The registration order of the sixteen battle systems, then of each mode's systems.
    static const std::vector<std::string_view>& BattleSystemOrder();
    static std::vector<std::string_view> ModeSystemOrder(GameMode mode);

private:
    void BuildSystems();
    // The root's own screens, asked of the screens it was given before they are in the container.
    IBattleScreens* Screens(std::string_view call);
    // Joins the effect, projectile and pool systems to this scene: the game's object pool and asset
    // loader, the role views, the logic views and the world's camps.
    void JoinSceneSystems();
    void LogicTick(int ms);
    void LateLogicTick();
    void FrameUpdate(float dt);

    static inline BattleMono* instance_ = nullptr;

    Settings settings_;
    // Held here for the systems that keep them weakly; declared before the container, so they outlive it.
    std::shared_ptr<ILogicViews> logicViews_;
    std::shared_ptr<IBattleRoles> battleRoles_;
    SystemContainer context_;
    // The container and the clock as the battle logic reads them, from waking to the scene's end.
    std::optional<BattleRuntime::Binding> runtime_;
    std::vector<IFrameUpdateSystem*> frameUpdateSystems_;
    std::vector<ILogicTickSystem*> logicTickSystems_;
    float logicStepSeconds_ = 0.033f;
    float accumulatedTime_ = 0.0f;
    float nextLogicTime_ = 0.0f;
    float renderUpdateInterpolation_ = 0.0f;
    int logicFrameCount_ = 0;
    bool awake_ = false;
};

}  // namespace quillfen
