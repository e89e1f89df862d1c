#include "app/Simulator.h"

#include <memory>
#include <utility>

#include "app/BattleScene.h"
#include "app/GameBase.h"
#include "app/GameModeFlow.h"
#include "app/SceneLoader.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "assets/ColorAssistSetting.h"
#include "assets/ObjectPool.h"
#include "config/ConfigRowTypes.h"
#include "config/TextCfg.h"
#include "core/DelayedCallScheduler.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/scene/Scene.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/SimulatorModeSystem.h"
#include "services/FacadeAnalytics.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {

// The template's settings, read once by the root that instantiates it.
class SimulatorSettings : public engine::Component {
public:
    std::string_view TypeName() const override { return Simulator::kSettingsType; }

    std::vector<std::string> playerRoles;
    std::vector<std::string> enemyRoles;
    std::int32_t autoWave = 0;
    std::int32_t seed = 0;
};

// On the template's root, which the root places before the managers' objects: when the scene ends the
// battle goes first, then every screen still open is closed (their listeners leave with them) while
// the UI manager's objects still stand, as a scene change of the game closes them before it loads.
class SimulatorSceneEnd : public engine::Component {
public:
    std::string_view TypeName() const override { return "SimulatorSceneEnd"; }
    void OnDestroy() override { UIManager::CloseAllScreens(); }
};

std::vector<std::string> ReadIds(const engine::PrefabProperties& p, std::string_view key) {
    std::vector<std::string> ids;
    if (!p.Has(key)) return ids;
    const nlohmann::json& list = p.Json().at(std::string(key));
    bool ok = list.is_array();
    for (const nlohmann::json& v : ok ? list : nlohmann::json::array()) ok = ok && v.is_string();
    if (!ok) {
        p.Warn(key, "expected an array of role row ids");
        return ids;
    }
    for (const nlohmann::json& v : list) ids.push_back(v.get<std::string>());
    return ids;
}

void RegisterSettingsType() {
    if (engine::PrefabRegistry::IsRegistered(Simulator::kSettingsType)) return;
    engine::PrefabRegistry::Register(std::string(Simulator::kSettingsType), [](const engine::PrefabProperties& p) {
        auto settings = std::make_shared<SimulatorSettings>();
        settings->playerRoles = ReadIds(p, "playerRoles");
        settings->enemyRoles = ReadIds(p, "enemyRoles");
        settings->autoWave = p.GetInt("autoWave", 0);
        settings->seed = p.GetInt("seed", 0);
        return settings;
    });
}

engine::ComponentRef<Simulator>& CurrentRoot() {
    static engine::ComponentRef<Simulator> root;
    return root;
}

}  // namespace

bool Simulator::isSimulatorRun_ = false;

void Simulator::Build(engine::Scene& scene, Options options) {
    scene.CreateRoot("Simulator")->AddComponent<Simulator>(std::move(options));
}

const std::vector<std::string_view>& Simulator::ManagerOrder() {
    static const std::vector<std::string_view> order(
        GameBase::ManagerOrder().begin(),
        GameBase::ManagerOrder().begin() + static_cast<std::ptrdiff_t>(GameBase::CoreManagerCount));
    return order;
}

Simulator* Simulator::Instance() {
    // A checked reference: a root that is gone reads as none, never as a dangling root.
    return CurrentRoot().Get();
}

void Simulator::Awake() {
    CurrentRoot() = this;
    isSimulatorRun_ = true;

    engine::Node& host = GetNode();
    // The table row types and localization's text rows, as the game root sets them.
    ConfigRowTypes::RegisterAll();
    Localization::UseTextRows<TextCfg>();
    GameBase::StartCoreManagers(host, options_.platform, options_.onManagerStarted);
    started_ = true;

    // The lobby's screens reach the game mode flow; the battle starts from this root's own run start.

    ReadTemplate();
    if (options_.seed) seed = *options_.seed;
    engine::SharedRandom::Get().Seed(seed);
    engine::Log::Info(kChannel, "the simulator plays " + std::to_string(playerRoles.size()) + " against " +
                                    std::to_string(enemyRoles.size()) + " roles with seed " + std::to_string(seed));
}

void Simulator::ReadTemplate() {
    RegisterSettingsType();
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(kTemplatePath);
    if (!copy) {
        engine::Log::Error(
            kChannel, "the simulator's template " + std::string(kTemplatePath) + " did not load: no battle is played");
        return;
    }
    engine::Node* placed = GetNode().AddChild(std::move(copy));
    placed->SetAsFirstSibling();
    placed->AddComponent<SimulatorSceneEnd>();
    if (const auto* settings = placed->GetComponent<SimulatorSettings>()) {
        playerRoles = settings->playerRoles;
        enemyRoles = settings->enemyRoles;
        autoWave = settings->autoWave;
        seed = settings->seed;
    } else {
        engine::Log::Warning(kChannel, "the simulator's template carries no settings: empty rosters");
    }
    if (engine::Node* node = placed->FindChild("Battle")) {
        node->SetActive(false);
        battle = node->Handle();
    } else {
        engine::Log::Error(kChannel, "the simulator's template has no \"Battle\" node: no battle is played");
    }
}

void Simulator::Start() {
    engine::Node* node = battle.Get();
    if (!node) return;
    // Switching the battle on: its root wakes now, with every manager it needs started.
    node->SetActive(true);
    // A developer's tool: its fights are nobody's play, so their analytics events are dropped on purpose.
    node->AddComponent<BattleScene>(MakeRunStart(), std::make_shared<DroppedAnalytics>());
}

RunStart Simulator::MakeRunStart() {
    // The simulator's mode and the template's rosters; no map (the default board), no run behind it.
    RunStart start;
    start.mode = GameMode::Simulator;
    start.roster = RunStart::Roster{playerRoles, enemyRoles};
    start.onAutoStart = [] {
        if (Simulator* root = Instance()) ++root->autoWave;
    };
    return start;
}

void Simulator::Update(float deltaSeconds) {
    if (!started_) return;
    AudioManager::Instance().FrameUpdate(deltaSeconds);
    DelayedCallScheduler::Instance().Tick();
}

void Simulator::OnDestroy() {
    isSimulatorRun_ = false;
    if (started_) UIManager::Instance().SetPlatform({});
    started_ = false;
}

}  // namespace quillfen
