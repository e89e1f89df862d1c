#include "battle/world/BattleMono.h"

#include <string>
#include <utility>

#include "battle/fx/BundleAssetLoader.h"
#include "battle/fx/SharedObjectPool.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleSceneViews.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/IBattlefieldGraphBuilder.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/PooledRoleView.h"
#include "core/IAnalytics.h"
#include "core/ILeaderboard.h"
#include "core/SystemDestroyBroadcast.h"
#include "core/SystemInitBroadcast.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "BattleMono";

// The cell nodes of one group that still exist, in index order.
std::vector<engine::Node*> LiveNodes(const BattleMono::GroupNodes& group) {
    std::vector<engine::Node*> nodes;
    nodes.reserve(group.Nodes.size());
    for (const auto& handle : group.Nodes) nodes.push_back(handle.Get());
    return nodes;
}

// The first registered system that is a T (stand-ins under the same names are skipped).
template <class T>
T* FindSystem(const ISystemContainer& container) {
    for (const auto& system : container.GetAll()) {
        if (auto* found = dynamic_cast<T*>(system.get())) return found;
    }
    return nullptr;
}

}  // namespace

BattleMono::BattleMono(Settings settings) : settings_(std::move(settings)) {}

const std::vector<std::string_view>& BattleMono::BattleSystemOrder() {
    static const std::vector<std::string_view> order = {
        "BattleWorld",        "EffectSystem",       "ProjectileSystem",   "BattleUiEventSystem",
        "BattlePoolRegistry", "FateSystem",         "BattlefieldGraph",   "PathRequestQueue",
        "BoardSystem",        "BattleRewardSystem", "EquipmentSystem",    "DotModifierSystem",
        "BattleShopSystem",   "FateEffectSystem",   "NewbieRewardSystem", "EquipmentShopSystem"};
    return order;
}

std::vector<std::string_view> BattleMono::ModeSystemOrder(GameMode mode) {
    // The mode controller always goes under its base's name; the catalog keeps
    // one entry per mode for it.
    switch (mode) {
        case GameMode::Simulator:
            return {"SimulatorModeSystem"};
        case GameMode::Endless:
            return {"EndlessModeSystem", "EndlessRecordSystem"};
        case GameMode::Explore:
            return {"ExploreModeSystem", "ExploreMapSystem",    "ExploreDialogSystem",
                    "TraderSystem",      "ExploreRecordSystem", "HonorSystem"};
    }
    return {};
}

void BattleMono::Awake() {
    if (IBattleScreens* screens = Screens("OpenBattleLayers")) screens->OpenBattleLayers();

    // A scene without both cell groups is broken scene data: we go on with the
    // missing group empty, so the battle still builds and the fault is visible.
    if (settings_.groupNodes.size() < 2) {
        engine::Log::Error(Channel, "The battle scene needs a player and an enemy cell group");
        settings_.groupNodes.resize(2);
    }
    std::vector<engine::Node*> playerNodes = LiveNodes(settings_.groupNodes[0]);
    const std::vector<engine::Node*> enemyNodes = LiveNodes(settings_.groupNodes[1]);
    if (playerNodes.size() > static_cast<std::size_t>(MaxPlayerCells)) {
        // The run record keeps one entry per player cell and has 32.
        engine::Log::Error(Channel, "The battle scene has " + std::to_string(playerNodes.size()) +
                                        " player cells; only the first 32 are used");
        playerNodes.resize(MaxPlayerCells);
    }
    BuildSystems();
    if (settings_.screens) context_.Register<IBattleScreens>(settings_.screens);
    for (const ScreenPort& port : settings_.upperScreens) port.RegisterInto(context_);
    if (settings_.analytics) context_.Register<IAnalytics>(settings_.analytics);
    if (settings_.leaderboard) context_.Register<ILeaderboard>(settings_.leaderboard);
    if (settings_.sounds) context_.Register<IBattleSounds>(settings_.sounds);
    // This battle's own cell counts, before the board makes its cells and before any system starts.
    context_.Register<BoardCellCounts>(std::make_shared<BoardCellCounts>(static_cast<int>(playerNodes.size()),
                                                                         static_cast<int>(enemyNodes.size())));
    JoinSceneSystems();
    instance_ = this;
    runtime_.emplace(context_);
    awake_ = true;

    auto* board = context_.Get<IBoardSystem>(IBoardSystem::RegisteredName);
    if (!board) {
        engine::Log::Warning(Channel, "No board system: the scene's cells are not registered");
        return;
    }
    board->CreateCells();
    for (std::size_t i = 0; i < playerNodes.size(); ++i) {
        if (playerNodes[i]) board->RegisterCell(CellKind::player, *playerNodes[i], static_cast<int>(i));
    }
    for (std::size_t i = 0; i < enemyNodes.size(); ++i) {
        if (enemyNodes[i]) board->RegisterCell(CellKind::enemy, *enemyNodes[i], static_cast<int>(i));
    }
}

void BattleMono::BuildSystems() {
    for (const std::string_view name : BattleSystemOrder()) {
        // The world is ours; the catalog may still put a stand-in in its place.
        if (name == BattleWorld::ClassName && !BattleSystemCatalog::Has(name)) {
            context_.Register<BattleWorld>();
            continue;
        }
        BattleSystemCatalog::RegisterInto(context_, name);
    }
    if (!settings_.runStart) engine::MissingHook::Report("BattleMono.runStart");
    const std::optional<GameMode> mode = settings_.runStart ? settings_.runStart->mode : std::nullopt;
    if (!mode) {
        engine::Log::Warning(Channel, "The fight starts with no game mode: no mode systems are registered");
    } else {
        const std::vector<std::string_view> names = ModeSystemOrder(*mode);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The first is the mode controller, always registered under its base's name.
            BattleSystemCatalog::RegisterInto(context_, names[i],
                                              i == 0 ? BattleModeSystem::ClassName : std::string_view{});
        }
    }
    // The systems read what the fight started from through the container (they use it from their Init on).
    context_.Register<RunStartSystem>(std::make_shared<RunStartSystem>(settings_.runStart.value_or(RunStart{})));
}

void BattleMono::JoinSceneSystems() {
    engine::Scene* scene = GetNode().GetScene();
    auto* registry = FindSystem<BattlePoolRegistry>(context_);
    if (registry) {
        // A registry given its own services (a test's stand-ins) keeps them.
        if (!registry->GetObjectPool()) {
            registry->SetServices(std::make_shared<SharedObjectPool>(), BundleAssetLoader::Game());
        }
        registry->SetRoleViewMaker([parent = settings_.unitParent](RoleEntity& role, BattlePoolRegistry& pools) {
            return PooledRoleView::Make(role, pools, parent.Get());
        });
    }
    if (auto* effects = FindSystem<EffectSystem>(context_)) effects->SetScene(scene);
    if (auto* projectiles = FindSystem<ProjectileSystem>(context_)) {
        projectiles->SetScene(scene);
        logicViews_ = std::make_shared<SceneLogicViews>();
        projectiles->SetLogicViews(logicViews_);
        if (auto* world = FindSystem<BattleWorld>(context_)) {
            battleRoles_ = std::make_shared<WorldCollisionRoles>(*world);
            projectiles->SetBattleRoles(battleRoles_);
        }
    }
}

// The root asks its own screens before they are in the container (it wakes before its systems exist).
IBattleScreens* BattleMono::Screens(std::string_view call) {
    if (!settings_.screens) {
        engine::MissingHook::Report(std::string(IBattleScreens::ClassName) + "." + std::string(call));
    }
    return settings_.screens.get();
}

void BattleMono::Start() {
    if (IBattleSounds* sounds = IBattleSounds::Find(&context_, "PlayMusic")) sounds->PlayMusic("Kings Trailer", false);
    if (auto* graph = context_.Get<IBattlefieldGraphBuilder>(IBattlefieldGraphBuilder::RegisteredName)) graph->Build();
    SystemInitBroadcast::InitAll(context_);

    frameUpdateSystems_.clear();
    logicTickSystems_.clear();
    for (const auto& system : context_.GetAll()) {
        if (auto* frame = dynamic_cast<IFrameUpdateSystem*>(system.get())) frameUpdateSystems_.push_back(frame);
        if (auto* logic = dynamic_cast<ILogicTickSystem*>(system.get())) logicTickSystems_.push_back(logic);
    }

    if (auto* mode = context_.Get<BattleModeSystem>()) {
        mode->StartMode();
    } else {
        engine::Log::Warning(Channel, "No battle mode system: no run is started");
    }

    if (IBattleScreens* screens = Screens("OpenBattleHud")) screens->OpenBattleHud();
}

void BattleMono::Update(float deltaSeconds) {
    Step(deltaSeconds);
}

void BattleMono::Step(float dt) {
    accumulatedTime_ += dt;
    // One step at most: a long frame leaves a backlog that later short frames work off.
    if (accumulatedTime_ >= nextLogicTime_) {
        ++logicFrameCount_;
        if (runtime_) runtime_->logicFrameCount = logicFrameCount_;
        nextLogicTime_ += logicStepSeconds_;
        LogicTick(LogicStepMs);
        LateLogicTick();
    }
    renderUpdateInterpolation_ = (accumulatedTime_ + logicStepSeconds_ - nextLogicTime_) / logicStepSeconds_;
    if (runtime_) runtime_->renderUpdateInterpolation = renderUpdateInterpolation_;
    FrameUpdate(dt);
}

void BattleMono::LogicTick(int ms) {
    for (ILogicTickSystem* system : logicTickSystems_) system->LogicTick(ms);
}

void BattleMono::LateLogicTick() {
    for (ILogicTickSystem* system : logicTickSystems_) system->LateLogicTick();
}

void BattleMono::FrameUpdate(float dt) {
    for (IFrameUpdateSystem* system : frameUpdateSystems_) system->FrameUpdate(dt);
}

void BattleMono::OnDestroy() {
    if (awake_) {
        SystemDestroyBroadcast::DestroyAll(context_);
        if (auto* mode = context_.Get<BattleModeSystem>()) mode->EndMode();
        if (IBattleScreens* screens = Screens("CloseBattleScreens")) screens->CloseBattleScreens();
    }
    logicTickSystems_.clear();
    frameUpdateSystems_.clear();
    // Nothing may reach this root's systems once its scene is gone.
    runtime_.reset();
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace quillfen
