#include "app/FightScene.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>

#include "assets/AssetBundleManager.h"
#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/PathRequestQueue.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/fx/IAssetLoader.h"
#include "battle/fx/IBattleRoles.h"
#include "battle/fx/ILogicViews.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageType.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/role/RoleStates.h"
#include "battle/role/SkillBase.h"
#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/states/UnitStates.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundOverState.h"
#include "battle/world/RoundSettleState.h"
#include "battle/world/ScreenRequests.h"
#include "battle/world/SoundRequests.h"
#include "config/ConfigRowTypes.h"
#include "config/BuffCfg.h"
#include "config/DamageTypeCfg.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/FolderTextSource.h"
#include "core/SystemContainer.h"
#include "run/fates/DotModifierSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {

// Every model gets these clips: the shipped models are placeholders without an animator.
const char* const kModelController = R"({
  "defaultState": "Ground",
  "parameters": { "Speed": 0, "AttackSpeed": 1 },
  "states": [
    { "name": "Ground", "length": 1.0, "loop": true },
    { "name": "Attack", "length": 0.6, "loop": false,
      "events": [ { "name": "AnimCall", "time": 0.3, "string": "AttackPoint" },
                  { "name": "AnimCall", "time": 0.6, "string": "ActionDone" } ] },
    { "name": "Skill", "length": 0.8, "loop": false,
      "events": [ { "name": "AnimCall", "time": 0.4, "string": "AttackPoint" },
                  { "name": "AnimCall", "time": 0.8, "string": "ActionDone" } ] },
    { "name": "Diz", "length": 0.8, "loop": true },
    { "name": "Dead", "length": 1.2, "loop": false },
    { "name": "Cheer", "length": 1.0, "loop": true }
  ]
})";

// Player cell i stands on node i (the lower half), enemy cell i on the mirrored node of the upper half.
int NodeOfCell(bool enemy, int cell) {
    return enemy ? FightScene::BoardWidth * FightScene::BoardHeight - 1 - cell : cell;
}

// ---------------------------------------------------------------- fx glue

class FightEffects : public EffectSystem, public IEffectSystem {
public:
    static constexpr std::string_view ClassName = "FightEffects";
    std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                engine::Quaternion rotation) override {
        EffectSystem::SpawnEffect(std::string(path), position, rotation);
        return nullptr;
    }
};

// The loader of the shipped bundles, once LoadShippedTables has opened them; it
// stays for the process, as the table source needs it.
std::unique_ptr<AssetBundleManager>& ShippedLoader() {
    static std::unique_ptr<AssetBundleManager> loader;
    return loader;
}

// Every resource path the tables name gets its shipped prefab when the bundles
// are open and it instantiates, else a plain template of that name.
class FightLoader : public IAssetLoader {
public:
    engine::Node::Ptr LoadPrefab(const std::string& path) override {
        auto& slot = prefabs_[path];
        if (slot) return slot;
        const std::string name = path.substr(path.rfind('/') + 1);
        // "0" is the tables' "none": no bundle holds it.
        AssetBundleManager* shipped = ShippedLoader().get();
        if (shipped && path != "0" && path.find('/') != std::string::npos) {
            slot = shipped->InstantiatePathAsset(path, name);
        }
        if (!slot) slot = engine::Node::Create(name);
        return slot;
    }
    engine::Node::Ptr InstantiateAsset(const std::string& path) override { return LoadPrefab(path)->Clone(); }
    void UnloadBundle(const std::string& /*path*/, bool /*unloadAll*/) override {}

private:
    std::map<std::string, engine::Node::Ptr> prefabs_;
};

class FightPool : public IObjectPool {
public:
    bool CreatePool(const std::string& key, engine::Node::Ptr prefabTemplate, int /*prewarm*/, int max) override {
        if (pools_.contains(key)) return false;
        pools_[key] = {std::move(prefabTemplate), {}, max};
        return true;
    }
    engine::Node::Ptr Dequeue(const std::string& key) override {
        auto it = pools_.find(key);
        if (it == pools_.end()) return nullptr;
        if (it->second.queue.empty()) {
            engine::Node::Ptr copy = it->second.prefabTemplate->Clone();
            keys_[copy.get()] = key;
            return copy;
        }
        engine::Node::Ptr item = it->second.queue.front();
        it->second.queue.pop_front();
        return item;
    }
    void Enqueue(engine::Node& item) override {
        auto key = keys_.find(&item);
        if (key == keys_.end() || item.IsDestroyed()) return;
        auto it = pools_.find(key->second);
        if (it == pools_.end()) return;
        auto& queue = it->second.queue;
        if (std::find(queue.begin(), queue.end(), item.shared_from_this()) != queue.end()) return;
        if (static_cast<int>(queue.size()) >= it->second.max) {
            keys_.erase(key);
            item.Destroy();
            return;
        }
        item.SetActive(false);
        queue.push_back(item.shared_from_this());
    }
    void DestroyPool(const std::string& key) override {
        auto it = pools_.find(key);
        if (it == pools_.end()) return;
        for (const auto& item : it->second.queue) {
            keys_.erase(item.get());
            item->Destroy();
        }
        pools_.erase(it);
    }

private:
    struct Pool {
        engine::Node::Ptr prefabTemplate;
        std::deque<engine::Node::Ptr> queue;
        int max = 0;
    };
    std::map<std::string, Pool> pools_;
    std::map<const engine::Node*, std::string> keys_;
};

// A projectile's or effect's logic transform, kept on its node.
class FightLogicObject : public engine::Component {
public:
    std::shared_ptr<LogicTransformLerp> transform;
};

class FightLogicViews : public ILogicViews {
public:
    std::shared_ptr<ILogicTransform> GetOrAddLogicTransform(engine::Node& view) override {
        auto* object = view.GetComponent<FightLogicObject>();
        if (!object) {
            object = view.AddComponent<FightLogicObject>();
            object->transform = std::make_shared<LogicTransformLerp>(view.Handle());
        }
        return object->transform;
    }
};

class WorldRoles : public IBattleRoles {
public:
    explicit WorldRoles(BattleWorld& world) : world_(&world) {}
    std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const override { return Of(world_->playerRoles); }
    std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const override { return Of(world_->monsterRoles); }

private:
    static std::vector<std::shared_ptr<ICollisionRole>> Of(const BattleWorld::RoleList& roles) {
        return {roles.begin(), roles.end()};
    }
    BattleWorld* world_;
};

// ---------------------------------------------------------------- views

class FightRoleView : public IRoleView {
public:
    FightRoleView(RoleEntity& role, const std::shared_ptr<const engine::AnimatorController>& controller,
                  engine::Node& parent)
        : role_(&role), node_(engine::Node::Create("Role_Base")) {
        animator_ = node_->AddComponent<engine::Animator>();
        animator_->SetController(controller);
        animator_->AddEventHandler("AnimCall", [this](const engine::AnimationEvent& event) { OnAnimCall(event); });
        transform_ = std::make_shared<LogicTransformLerp>(node_->Handle());
        // One attachment point at the body's middle: lasting buff effects hang there.
        engine::Node* point = node_->CreateChild("EffectPoint0");
        point->SetLocalPosition({0.0f, 0.45f, 0.0f});
        effectPoints_.push_back(point->Handle());
        parent.AddChild(node_, false);
    }
    ~FightRoleView() override {
        if (!node_->IsDestroyed()) node_->Destroy();
    }
    LogicTransformLerp& GetTransform() override { return *transform_; }
    std::shared_ptr<LogicTransformLerp> GetSharedTransform() override { return transform_; }
    engine::NodeHandle GetNode() const override { return node_->Handle(); }
    std::shared_ptr<VCollisionShape> CreateShape() override {
        auto sphere = std::make_shared<VCollisionSphere>();
        sphere->SetRadius(400);
        return sphere;
    }
    void CrossFade(std::string_view state, float seconds) override { animator_->CrossFade(state, seconds); }
    void SetAnimatorFloat(std::string_view name, float value) override { animator_->SetFloat(name, value); }
    bool SetAnimEventHandler(const AnimEventHandler& handler) override {
        handler_ = handler;
        return true;
    }
    const std::vector<engine::NodeHandle>* GetEffectPoints() const override { return &effectPoints_; }
    void Release() override {}
    void Advance(float seconds) { animator_->Advance(seconds); }

private:
    // As the model's relay: the telegram first, then the role's handlers of that name.
    void OnAnimCall(const engine::AnimationEvent& event) {
        IBattleWorld* world = role_->GetBattleWorld();
        if (world && event.stringParameter == "AttackPoint") {
            world->GetDispatcher().DispatchTelegram(role_->GetId(), role_->GetId(), EventIds::AttackPoint);
        } else if (world && event.stringParameter == "ActionDone") {
            world->GetDispatcher().DispatchTelegram(role_->GetId(), role_->GetId(), EventIds::ActionDone);
        }
        if (handler_) handler_(event.stringParameter);
    }

    RoleEntity* role_;
    engine::Node::Ptr node_;
    engine::Animator* animator_ = nullptr;
    std::shared_ptr<LogicTransformLerp> transform_;
    AnimEventHandler handler_;
    std::vector<engine::NodeHandle> effectPoints_;
};

class FightViewSource : public BattlePoolRegistry, public IRoleViewSource {
public:
    static constexpr std::string_view ClassName = "FightViewSource";
    FightViewSource(std::shared_ptr<IObjectPool> pool, std::shared_ptr<IAssetLoader> loader, engine::Node& parent)
        : BattlePoolRegistry(std::move(pool), std::move(loader)),
          controller_(engine::AnimatorController::Parse(kModelController, "headless model controller")),
          parent_(&parent) {}
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity& role) override {
        return std::make_unique<FightRoleView>(role, controller_, *parent_);
    }

private:
    std::shared_ptr<const engine::AnimatorController> controller_;
    engine::Node* parent_;
};

}  // namespace

// One fight as the simulator plays it: its roster goes on the player cells at
// the round's setup, the wait starts the fight by itself, a loss takes the
// enemies' levels off the hit points, and the run ends at round over.
class FightMode : public BattleModeSystem {
public:
    static constexpr std::string_view ClassName = "FightMode";
    BattleData* GetBattleData() override { return data.get(); }
    void StartMode() override {
        GetRunStats().SetHp(FightScene::StartHp);
        // Room on the board for the whole roster: the fight's trim keeps every role.
        GetRunStats().SetPopulation(static_cast<std::int32_t>(roster.size()));
        if (world) world->StartRoundSetup();
    }
    void EndMode() override {}
    void PrepareRound() override {}
    void PrepareFight() override {}
    void ApplyRoundResult(bool won, int damage) override {
        result = won ? 1 : 0;
        GetRunStats().SetWave(GetRunStats().GetWave() + 1);
        if (!won) GetRunStats().SetHp(std::max(GetRunStats().GetHp() - damage, 0));
    }
    void OnRoundOver() override { roundOver = true; }
    bool TryFinishRound() override { return true; }
    void SettleFightRewards(bool /*won*/) override {}
    bool IsSimulator() const override { return true; }
    void LoadSimulatorRoles() override {
        if (!board) return;
        const auto& cells = board->GetPlayerCells();
        for (std::size_t i = 0; i < roster.size() && i < cells.size(); ++i) {
            cells[i]->SetRole(RoleEntity::Create(*roster[i], 1));
        }
    }

    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    BattleWorld* world = nullptr;
    IBoardSystem* board = nullptr;
    std::vector<const RoleCfg*> roster;
    int result = -1;
    bool roundOver = false;
};

// The fight's event log: what the world and the roles announce, with the logic frame.
class FightRecorder {
public:
    explicit FightRecorder(BattleWorld& world) : world_(&world) {
        const std::pair<std::string_view, const char*> keys[] = {
            {RoundEventKeys::RoundSetupStarted, "setup"},    {RoundEventKeys::RoundWaitStarted, "wait"},
            {RoundEventKeys::CountdownStarted, "countdown"}, {RoundEventKeys::FightStarted, "fight"},
            {RoundEventKeys::FightEnded, "fight end"},       {RoundEventKeys::RoundSettleStarted, "settle"},
            {RoundEventKeys::RoundOverStarted, "round over"}};
        for (const auto& [key, name] : keys) {
            listeners_.push_back(std::make_unique<Listener>(Listener{this, name}));
            EventCenter::Instance().AddListener(key, EventCallback(listeners_.back().get(), &Listener::On));
            keys_.emplace_back(key, listeners_.back().get());
        }
        EventCenter::Instance().AddListener(RoleEventKeys::DamageDealt, EventCallback(this, &FightRecorder::OnDamage));
        world.GetDispatcher().AddHandler(EntityEventHandler(this, &FightRecorder::OnCritical), EventIds::Critical);
        world.GetDispatcher().AddHandler(EntityEventHandler(this, &FightRecorder::OnDodge), EventIds::Dodge);
    }
    ~FightRecorder() {
        for (const auto& [key, listener] : keys_) {
            EventCenter::Instance().RemoveListener(key, EventCallback(listener, &Listener::On));
        }
        EventCenter::Instance().RemoveListener(RoleEventKeys::DamageDealt,
                                               EventCallback(this, &FightRecorder::OnDamage));
        world_->GetDispatcher().RemoveHandler(EntityEventHandler(this, &FightRecorder::OnCritical), EventIds::Critical);
        world_->GetDispatcher().RemoveHandler(EntityEventHandler(this, &FightRecorder::OnDodge), EventIds::Dodge);
    }

    // After each logic step: every role whose health, node or life changed.
    void Snapshot() {
        for (const auto* list : {&world_->playerRoles, &world_->monsterRoles, &world_->deadRoles}) {
            for (const auto& role : *list) {
                const float hp = role->GetCurrentValue(PropertyId::Health);
                const int node = role->GetNavigator() ? role->GetNavigator()->GetCellIndex() : -1;
                const std::string line = Label(*role) + " hp " + std::to_string(hp) + " at " + std::to_string(node) +
                                         (role->IsDead() ? " dead" : "");
                auto& last = last_[role->GetId()];
                if (last != line) {
                    last = line;
                    Add(line);
                }
            }
        }
    }
    void Add(const std::string& entry) {
        log.push_back(std::to_string(BattleRuntime::GetLogicFrameCount()) + " " + entry);
    }
    std::uint64_t Hash() const {
        // FNV-1a over the entries, each closed by a line feed.
        std::uint64_t hash = 1469598103934665603ull;
        for (const std::string& entry : log) {
            for (unsigned char c : entry + "\n") {
                hash ^= c;
                hash *= 1099511628211ull;
            }
        }
        return hash;
    }

    std::vector<std::string> log;

private:
    struct Listener {
        FightRecorder* owner;
        const char* name;
        void On(const EventArgs&) { owner->Add(name); }
    };
    void OnDamage(const EventArgs& args) {
        std::string entry = "damage";
        if (args.size() >= 2) {
            if (const auto* role = std::any_cast<std::shared_ptr<RoleEntity>>(&args[0]); role && *role)
                entry += " by " + Label(**role);
            if (const auto* amount = std::any_cast<float>(&args[1])) {
                entry += ' ';
                entry += std::to_string(*amount);
            }
        }
        Add(entry);
    }
    // The posting entity's id is left out: ids run on across fights.
    void OnCritical(std::int32_t /*entityId*/, const std::any& argument) { OnPosted("critical", argument); }
    void OnDodge(std::int32_t /*entityId*/, const std::any& argument) { OnPosted("dodge", argument); }
    void OnPosted(const std::string& what, const std::any& argument) {
        std::string entry = what;
        if (const auto* role = std::any_cast<std::shared_ptr<RoleEntity>>(&argument); role && *role)
            entry += " on " + Label(**role);
        Add(entry);
    }
    // Entity ids run on across fights: a role is named by its side, first cell and row.
    const std::string& Label(const RoleEntity& role) {
        auto& label = labels_[role.GetId()];
        if (label.empty()) {
            const auto* cell = dynamic_cast<const IBoardCell*>(role.GetGridCell());
            // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on the chained form in release.
            label = role.GetCamp() == Camp::Player ? "P" : "M";
            label += std::to_string(cell ? cell->GetIndex() : -1);
            label += ':';
            label += role.GetCfg().id;
        }
        return label;
    }

    BattleWorld* world_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<std::pair<std::string_view, Listener*>> keys_;
    std::map<std::int32_t, std::string> last_;
    std::map<std::int32_t, std::string> labels_;
};

// ---------------------------------------------------------------- scene

bool FightScene::LoadShippedTables(const std::string& bundleFolder, const std::string& dataFolder,
                                   std::string& message) {
    // Loaded afresh on every call: other tests of the same process may have put
    // their own tables in the store. The loader stays, as the table source needs it.
    std::unique_ptr<AssetBundleManager>& loader = ShippedLoader();
    static engine::Node::Ptr host;
    loader.reset();
    ConfigRowTypes::RegisterAll();
    if (!bundleFolder.empty() && std::filesystem::is_directory(bundleFolder)) {
        host = engine::Node::Create("GameBase");
        loader = std::make_unique<AssetBundleManager>(bundleFolder + "/");
        loader->Init(*host);
        if (!loader->HasManifest()) {
            message = "the bundle folder '" + bundleFolder + "' has no manifest";
            return false;
        }
    } else if (!dataFolder.empty() && std::filesystem::is_directory(dataFolder)) {
        // The unpacked tables, for a build that packed no bundles.
        ConfigTables::SetSource(std::make_shared<FolderTextSource>(dataFolder));
    } else {
        message = "neither the bundle folder '" + bundleFolder + "' nor the data folder '" + dataFolder + "' exists";
        return false;
    }
    for (std::string_view name : ConfigRowTypes::Names()) {
        if (!ConfigTables::LoadByName(name)) {
            message += "table " + std::string(name) + " did not load; ";
            return false;
        }
    }
    return true;
}

std::vector<const RoleCfg*> FightScene::FightableRoles() {
    std::vector<const RoleCfg*> rows;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (row->level == 1 && !row->attackSkillId.empty() && row->attackSkillId != "0") rows.push_back(row);
    }
    return rows;
}

bool FightScene::HitBuffsAvailable(const RoleCfg& row) {
    const SkillCfg* attack = ConfigTables::Get<SkillCfg>(row.attackSkillId);
    if (!attack) return false;
    const DamageTypeCfg* type =
        ConfigTables::Get<DamageTypeCfg>(DamageTypeName(static_cast<DamageType>(attack->damageType)));
    if (!type) return false;
    if (type->hitBuffId.empty() || type->hitBuffId == "0") return true;
    const BuffCfg* buff = ConfigTables::Get<BuffCfg>(type->hitBuffId);
    return buff && BuffBase::Factory().IsRegistered(buff->className);
}

FightScene::FightScene() = default;

FightScene::~FightScene() {
    TearDown();
}

void FightScene::Build(std::int32_t seed, std::vector<const RoleCfg*> players, std::vector<const RoleCfg*> enemies) {
    TearDown();
    // The previous shared source goes back when the scene is torn down.
    previousRandom_ = engine::SharedRandom::Replace(std::make_unique<engine::XorShift128>(seed));
    hasPreviousRandom_ = true;
    RegisterSkillClasses();
    RegisterBuffClasses();
    FxPrefabTypes::Register();
    previousStates_ = {RoleStates::global, RoleStates::standby, RoleStates::battleStart, RoleStates::dead};
    hasPreviousStates_ = true;
    UnitStates::Install();
    frameSeconds_ = FrameSeconds;
    RoleStateSupport::SetFrameTimeSource([this] { return frameSeconds_; });
    ScreenRequests::SetHandlers([](std::string_view) {}, [](std::string_view) {});
    SoundRequests::SetHandlers({}, {});

    unitParent_ = engine::Node::Create("UnitParent");
    auto pool = std::make_shared<FightPool>();
    auto loader = std::make_shared<FightLoader>();
    auto views = std::make_shared<FightLogicViews>();
    // The board of the default map: 8 x 8, whatever an earlier battle left.
    previousSize_ = {BattlefieldGraph::width, BattlefieldGraph::height};
    BattlefieldGraph::width = BoardWidth;
    BattlefieldGraph::height = BoardHeight;
    BattlefieldGraph::SetMapSource({});
    auto field = std::make_shared<BattlefieldGraph>();
    auto mode = std::make_shared<FightMode>();
    mode->roster = std::move(players);
    std::shared_ptr<WorldRoles> roles;

    BattleSystemCatalog::Clear();
    BattleSystemCatalog::Add("EffectSystem", [](ISystemContainer& c, std::string_view key) {
        c.Register<FightEffects>(std::make_shared<FightEffects>(), key);
    });
    BattleSystemCatalog::Add("ProjectileSystem", [views, &roles](ISystemContainer& c, std::string_view key) {
        auto& system = c.Register<ProjectileSystem>(std::make_shared<ProjectileSystem>(), key);
        roles = std::make_shared<WorldRoles>(*c.Get<BattleWorld>());
        system.SetLogicViews(views);
        system.SetBattleRoles(roles);
    });
    BattleSystemCatalog::Add("BattlePoolRegistry", [this, pool, loader](ISystemContainer& c, std::string_view key) {
        c.Register<FightViewSource>(std::make_shared<FightViewSource>(pool, loader, *unitParent_), key);
    });
    BattleSystemCatalog::Add("BattlefieldGraph", [field](ISystemContainer& c, std::string_view key) {
        c.Register<BattlefieldGraph>(field, key);
    });
    BattleSystemCatalog::AddType<PathRequestQueue>(PathRequestQueue::ClassName);
    BattleSystemCatalog::AddType<DotModifierSystem>(DotModifierSystem::ClassName);
    BattleSystemCatalog::AddType<BoardSystem>(BoardSystem::ClassName);
    BattleSystemCatalog::Add("SimulatorModeSystem", [mode](ISystemContainer& c, std::string_view key) {
        c.Register<BattleModeSystem>(mode, key);
        mode->world = c.Get<BattleWorld>();
        mode->board = c.Get<IBoardSystem>(IBoardSystem::RegisteredName);
    });
    BattleMono::SetModeSource([] { return std::optional<GameMode>(GameMode::Simulator); });

    // The board's cell groups: one scene node per cell, in index order, each
    // with its cell handler and its two markers, standing on its graph node.
    // Players look up the board (+z), monsters down it.
    root_ = engine::Node::Create("Battle");
    BattleMono::Settings settings;
    settings.groupNodes.resize(2);
    for (int i = 0; i < CellsPerSide; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool enemy = side == 1;
            std::string name = enemy ? "E" : "P";
            name += std::to_string(i);
            engine::Node* cell = root_->CreateChild(name);
            // The graph's node n is (n mod width, 0, n div width); the unit parent stays at the origin.
            const int node = NodeOfCell(enemy, i);
            cell->SetPosition({static_cast<float>(node % BoardWidth), 0.0f, static_cast<float>(node / BoardWidth)});
            if (enemy) cell->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            auto* handler = cell->AddComponent<ModelGridHandler>();
            for (const char* marker : {"Hover", "Marker"}) {
                engine::Node* m = cell->CreateChild(marker);
                m->SetActive(false);
                handler->Nodes.push_back(m->Handle());
            }
            settings.groupNodes[static_cast<std::size_t>(side)].Nodes.push_back(cell->Handle());
        }
    }
    settings.unitParent = unitParent_->Handle();
    // Adding the root wakes it: the battle container is built here.
    mono_ = root_->AddComponent<BattleMono>(std::move(settings));
    BattleWorld& world = World();
    // The run record the board's cells write their roles into.
    world.Restore(mode->data);
    recorder_ = std::make_unique<FightRecorder>(world);
    // The enemy team comes as the round's wave.
    MonsterWave wave;
    for (std::size_t i = 0; i < enemies.size() && i < static_cast<std::size_t>(CellsPerSide); ++i) {
        MonsterSpawn spawn;
        spawn.roleId = enemies[i]->className;
        spawn.star = enemies[i]->level;
        spawn.cellIndex = static_cast<int>(i);
        spawn.statScale = 1.0f;
        spawn.level = 1;
        wave.push_back(spawn);
    }
    world.EnqueueWave(std::move(wave));
    mono_->Start();
    lastFrameCount_ = mono_->logicFrameCount();
}

BattleWorld& FightScene::World() {
    return *mono_->Context().Get<BattleWorld>();
}

const std::vector<std::string>& FightScene::EventLog() const {
    return recorder_->log;
}

bool FightScene::IsRoundOver() const {
    auto* mode = dynamic_cast<FightMode*>(mono_->Context().Get<BattleModeSystem>());
    return mode && mode->roundOver;
}

void FightScene::Frame(float seconds) {
    frameSeconds_ = seconds;
    if (beforeStep) beforeStep();
    mono_->Step(seconds);
    const bool stepped = mono_->logicFrameCount() != lastFrameCount_;
    lastFrameCount_ = mono_->logicFrameCount();
    if (stepped) {
        if (afterStep) afterStep();
        recorder_->Snapshot();
    }
    Animate(seconds);
    if (afterFrame) afterFrame(seconds);
}

void FightScene::Animate(float seconds) {
    BattleWorld& world = World();
    for (const auto* list : {&world.playerRoles, &world.monsterRoles, &world.deadRoles}) {
        const BattleWorld::RoleList snapshot = *list;
        for (const auto& role : snapshot) {
            if (auto* view = dynamic_cast<FightRoleView*>(role->GetLogicGameObject())) view->Advance(seconds);
        }
    }
}

FightScene::Phase FightScene::CurrentPhase() {
    if (IsRoundOver()) return Phase::Over;
    const auto& machine = World().GetStateMachine();
    if (machine.IsInState<RoundCountdownState>()) return Phase::Countdown;
    if (machine.IsInState<RoundFightState>()) return Phase::Fighting;
    if (machine.IsInState<RoundSettleState>() || machine.IsInState<RoundOverState>()) return Phase::Settling;
    return Phase::Preparing;
}

bool FightScene::PlayerWon() const {
    auto* mode = dynamic_cast<FightMode*>(mono_->Context().Get<BattleModeSystem>());
    return mode && mode->result == 1;
}

FightScene::Result FightScene::Run(int frameLimit) {
    Result result;
    BattleWorld& world = World();
    for (int frame = 0; frame < frameLimit && !IsRoundOver(); ++frame) {
        const bool fighting = world.GetStateMachine().IsInState<RoundFightState>();
        const int before = mono_->logicFrameCount();
        Frame();
        if (fighting && mono_->logicFrameCount() != before) ++result.fightFrames;
    }
    auto* mode = dynamic_cast<FightMode*>(mono_->Context().Get<BattleModeSystem>());
    result.finished = IsRoundOver();
    result.playerWon = mode && mode->result == 1;
    result.hpLost = mode ? StartHp - mode->GetRunStats().GetHp() : 0;
    result.logicFrames = mono_->logicFrameCount();
    result.playersLeft = static_cast<int>(world.playerRoles.size());
    result.monstersLeft = static_cast<int>(world.monsterRoles.size());
    result.logHash = recorder_->Hash();
    result.logEntries = recorder_->log.size();
    return result;
}

void FightScene::TearDown() {
    if (mono_) {
        recorder_.reset();
        BattleWorld& world = World();
        for (auto* list : {&world.playerRoles, &world.monsterRoles, &world.deadRoles}) {
            for (const auto& role : *list) {
                role->Despawn();
                role->UnregisterRandomRolls();
            }
        }
        mono_->OnDestroy();
        mono_ = nullptr;
        // One more frame, so the engine finishes the destruction of the nodes
        // the fight destroyed while their parents still hold them.
        if (afterFrame) afterFrame(FrameSeconds);
    }
    root_.reset();
    unitParent_.reset();
    BattleSystemCatalog::Clear();
    BattleMono::SetModeSource({});
    RoleStateSupport::SetFrameTimeSource({});
    ScreenRequests::SetHandlers({}, {});
    SoundRequests::SetHandlers({}, {});
    BoardCellCounts::PlayerCellCount = BoardCellCounts::EnemyCellCount = BoardCellCounts::Default;
    if (previousSize_) {
        BattlefieldGraph::width = previousSize_->first;
        BattlefieldGraph::height = previousSize_->second;
        previousSize_.reset();
    }
    if (hasPreviousStates_) {
        RoleStates::global = previousStates_[0];
        RoleStates::standby = previousStates_[1];
        RoleStates::battleStart = previousStates_[2];
        RoleStates::dead = previousStates_[3];
        hasPreviousStates_ = false;
    }
    if (hasPreviousRandom_) engine::SharedRandom::Replace(std::move(previousRandom_));
    hasPreviousRandom_ = false;
}

}  // namespace quillfen
