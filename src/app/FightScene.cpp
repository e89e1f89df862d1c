#include "app/FightScene.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <map>
#include <memory>

#include "app/BoardCellNodes.h"
#include "app/ScreenPorts.h"
#include "app/UnshownBattleScreens.h"
#include "assets/AssetBundleManager.h"
#include "assets/ObjectPool.h"
#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardPrefabTypes.h"
#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/fx/FxCatalogEntries.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IRoleView.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/states/RoleStateSupport.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundOverState.h"
#include "battle/world/RoundSettleState.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/ConfigRowTypes.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/FolderTextSource.h"
#include "core/SystemContainer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "engine/core/Random.h"
#include "run/fates/DotModifierSystem.h"

namespace quillfen {

namespace {

// A fight with no screens: the rounds' screens open nothing. A tip would be lost on the player, so it stays
// a missing join (and so does an analytics event: the fight registers no analytics).
class NoBattleScreens final : public UnshownBattleScreens {
public:
    void ShowTip(std::string_view) override { engine::MissingHook::Report("IBattleScreens.ShowTip"); }
};

}  // namespace

namespace {

// Player cell i stands on node i (the lower half), enemy cell i on the mirrored node of the upper half.
int NodeOfCell(bool enemy, int cell) {
    return enemy ? FightScene::BoardWidth * FightScene::BoardHeight - 1 - cell : cell;
}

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
        for (std::size_t i = 0; i < roster.size(); ++i) {
            const std::size_t cell = i < rosterCells.size() ? static_cast<std::size_t>(rosterCells[i]) : i;
            if (cell < cells.size()) cells[cell]->SetRole(RoleEntity::Create(*roster[i], 1));
        }
    }

    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    BattleWorld* world = nullptr;
    IBoardSystem* board = nullptr;
    std::vector<const RoleCfg*> roster;
    std::vector<int> rosterCells;  // empty: cells 0..n-1
    int result = -1;
    bool roundOver = false;
};

// The fight's event log: what the world and the roles announce, with the logic frame.
class FightRecorder {
public:
    explicit FightRecorder(BattleWorld& world) : world_(&world) {
        const std::pair<EventKey<>, const char*> keys[] = {
            {RoundEventKeys::RoundSetupStarted, "setup"},    {RoundEventKeys::RoundWaitStarted, "wait"},
            {RoundEventKeys::CountdownStarted, "countdown"}, {RoundEventKeys::FightStarted, "fight"},
            {RoundEventKeys::FightEnded, "fight end"},       {RoundEventKeys::RoundSettleStarted, "settle"},
            {RoundEventKeys::RoundOverStarted, "round over"}};
        for (const auto& [key, name] : keys) {
            listeners_.push_back(std::make_unique<Listener>(Listener{this, name}));
            EventCenter::Instance().AddListener(key, listeners_.back().get(), &Listener::On);
            keys_.emplace_back(key, listeners_.back().get());
        }
        EventCenter::Instance().AddListener(RoleEventKeys::DamageDealt, this, &FightRecorder::OnDamage);
        world.GetDispatcher().AddHandler(EntityEventHandler(this, &FightRecorder::OnCritical), EventIds::Critical);
        world.GetDispatcher().AddHandler(EntityEventHandler(this, &FightRecorder::OnDodge), EventIds::Dodge);
    }
    ~FightRecorder() {
        for (const auto& [key, listener] : keys_) {
            EventCenter::Instance().RemoveListener(key, listener, &Listener::On);
        }
        EventCenter::Instance().RemoveListener(RoleEventKeys::DamageDealt, this, &FightRecorder::OnDamage);
        world_->GetDispatcher().RemoveHandler(EntityEventHandler(this, &FightRecorder::OnCritical), EventIds::Critical);
        world_->GetDispatcher().RemoveHandler(EntityEventHandler(this, &FightRecorder::OnDodge), EventIds::Dodge);
    }

    // After each logic step: every role whose health, node or life changed, and the step's state
    // (the shared random's state, every role's health and logic position, bit for bit) into the state hash.
    void Snapshot() {
        Mix(static_cast<std::uint32_t>(BattleRuntime::GetLogicFrameCount()));
        Mix(static_cast<std::uint32_t>(engine::SharedRandom::Get().StateHash()));
        for (const auto* list : {&world_->playerRoles, &world_->monsterRoles, &world_->deadRoles}) {
            for (const auto& role : *list) {
                const float hp = role->GetCurrentValue(PropertyId::Health);
                Mix(std::bit_cast<std::uint32_t>(hp));
                if (const auto position = role->TryGetLogicPosition()) {
                    for (float axis : {position->x, position->y, position->z}) Mix(std::bit_cast<std::uint32_t>(axis));
                }
                const int node = role->GetNavigator() ? role->GetNavigator()->GetCellIndex() : -1;
                // Compared as values, formatted only when they changed: most roles change nothing most steps.
                const Seen seen{std::bit_cast<std::uint32_t>(hp), node, role->IsDead()};
                auto [last, fresh] = last_.try_emplace(role->GetId(), seen);
                if (fresh || !(last->second == seen)) {
                    last->second = seen;
                    Add(Label(*role) + " hp " + std::to_string(hp) + " at " + std::to_string(node) +
                        (role->IsDead() ? " dead" : ""));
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
    // FNV-1a 64 over every step's state.
    std::uint64_t stateHash = 1469598103934665603ull;

private:
    void Mix(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            stateHash ^= (word >> shift) & 0xffu;
            stateHash *= 1099511628211ull;
        }
    }
    struct Listener {
        FightRecorder* owner;
        const char* name;
        void On() { owner->Add(name); }
    };
    void OnDamage(const std::shared_ptr<RoleEntity>& role, float amount) {
        std::string entry = "damage";
        if (role) entry += " by " + Label(*role);
        entry += ' ';
        entry += std::to_string(amount);
        Add(entry);
    }
    // The posting entity's id is left out: ids run on across fights.
    void OnCritical(std::int32_t /*entityId*/, const std::shared_ptr<GameEntity>& about) {
        OnPosted("critical", about);
    }
    void OnDodge(std::int32_t /*entityId*/, const std::shared_ptr<GameEntity>& about) { OnPosted("dodge", about); }
    void OnPosted(const std::string& what, const std::shared_ptr<GameEntity>& about) {
        std::string entry = what;
        if (const auto role = std::dynamic_pointer_cast<RoleEntity>(about)) entry += " on " + Label(*role);
        Add(entry);
    }
    // Entity ids run on across fights: a role is named by its side, first cell and row.
    const std::string& Label(const RoleEntity& role) {
        auto& label = labels_[role.GetId()];
        if (label.empty()) {
            const auto* cell = dynamic_cast<const IBoardCell*>(role.GetGridCell());
            label = std::string(role.GetCamp() == Camp::Player ? "P" : "M") +
                    std::to_string(cell ? cell->GetIndex() : -1) + ":" + role.GetCfg().id;
        }
        return label;
    }

    BattleWorld* world_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<std::pair<EventKey<>, Listener*>> keys_;
    // What a role's log line last said: its health's bits, its node, whether it is dead.
    struct Seen {
        std::uint32_t hpBits;
        int node;
        bool dead;
        bool operator==(const Seen&) const = default;
    };
    std::map<std::int32_t, Seen> last_;
    std::map<std::int32_t, std::string> labels_;
};

// ---------------------------------------------------------------- scene

std::vector<const RoleCfg*> FightScene::FightableRoles() {
    std::vector<const RoleCfg*> rows;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (row->level == 1 && !row->attackSkillId.empty() && row->attackSkillId != "0") rows.push_back(row);
    }
    return rows;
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
    BoardPrefabTypes::Register();
    WorldPrefabTypes::Register();
    // Pooled copies wait under the pool's root; the app's root object makes it in the game. Without one,
    // the scene hosts it itself, outside any engine scene (its nodes are stepped by their owner).
    if (!ObjectPool::Instance().Root()) {
        poolHost_ = engine::Node::Create("GameBase");
        ObjectPool::Instance().Init(*poolHost_);
    }

    unitParent_ = engine::Node::Create("UnitParent");
    // The board of the default map: the battle's graph starts at 8 x 8 (its own, whatever another battle has).
    static_assert(BoardWidth == BattlefieldGraph::DefaultSide && BoardHeight == BattlefieldGraph::DefaultSide);
    auto mode = std::make_shared<FightMode>();
    mode->roster = std::move(players);
    mode->rosterCells = playerCells;

    // The battle's own systems; the battle root joins them to the scene, the pool and the loader.
    BattleSystemCatalog::Clear();
    FxCatalogEntries::Add();
    BoardCatalogEntries::Add();
    BattleSystemCatalog::AddType<DotModifierSystem>(DotModifierSystem::ClassName);
    BattleSystemCatalog::Add("SimulatorModeSystem", [mode](ISystemContainer& c, std::string_view key) {
        c.Register<BattleModeSystem>(mode, key);
        mode->world = c.Get<BattleWorld>();
        mode->board = c.Get<IBoardSystem>(IBoardSystem::RegisteredName);
    });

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
            // The unit parent stays at the origin, so a cell's place is its graph node's.
            engine::Node* cell = BoardCellNodes::Make(*root_, name, NodeOfCell(enemy, i), BoardWidth, enemy);
            settings.groupNodes[static_cast<std::size_t>(side)].Nodes.push_back(cell->Handle());
        }
    }
    settings.unitParent = unitParent_->Handle();
    GiveScreenPorts(settings, std::make_shared<NoBattleScreens>());
    // A lone fight: the simulator's controller (the fight's own), on the default board, with no run behind it.
    RunStart start;
    start.mode = GameMode::Simulator;
    settings.runStart = std::move(start);
    // Nobody hears this fight.
    settings.sounds = std::make_shared<SilentBattleSounds>();
    // Adding the root wakes it: the battle container is built here.
    mono_ = root_->AddComponent<BattleMono>(std::move(settings));
    BattleWorld& world = World();
    // The run record the board's cells write their roles into.
    world.Restore(mode->data);
    if (record) recorder_ = std::make_unique<FightRecorder>(world);
    // The enemy team comes as the round's wave.
    MonsterWave wave;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const int cell = i < enemyCells.size() ? enemyCells[i] : static_cast<int>(i);
        if (cell < 0 || cell >= CellsPerSide) continue;
        MonsterSpawn spawn;
        spawn.roleId = enemies[i]->className;
        spawn.star = enemies[i]->level;
        spawn.cellIndex = cell;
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
    static const std::vector<std::string> none;
    return recorder_ ? recorder_->log : none;
}

bool FightScene::IsRoundOver() const {
    auto* mode = dynamic_cast<FightMode*>(mono_->Context().Get<BattleModeSystem>());
    return mode && mode->roundOver;
}

void FightScene::Frame(float seconds) {
    if (beforeStep) beforeStep();
    mono_->Step(seconds);
    const bool stepped = mono_->logicFrameCount() != lastFrameCount_;
    lastFrameCount_ = mono_->logicFrameCount();
    if (stepped) {
        if (afterStep) afterStep();
        if (recorder_) recorder_->Snapshot();
    }
    if (afterFrame) afterFrame(seconds);
}

void FightScene::Animate(float seconds) {
    BattleWorld& world = World();
    for (const auto* list : {&world.playerRoles, &world.monsterRoles, &world.deadRoles}) {
        const BattleWorld::RoleList snapshot = *list;
        for (const auto& role : snapshot) {
            IRoleView* view = role->GetLogicGameObject();
            if (engine::Animator* animator = view ? view->GetAnimator() : nullptr) animator->Advance(seconds);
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

FightScene::Result FightScene::Run(int frameLimit, const std::function<float(int)>& frameLength) {
    Result result;
    BattleWorld& world = World();
    for (int frame = 0; frame < frameLimit && !IsRoundOver(); ++frame) {
        const bool fighting = world.GetStateMachine().IsInState<RoundFightState>();
        const int before = mono_->logicFrameCount();
        Frame(frameLength ? frameLength(frame) : FrameSeconds);
        if (fighting && mono_->logicFrameCount() != before) ++result.fightFrames;
    }
    auto* mode = dynamic_cast<FightMode*>(mono_->Context().Get<BattleModeSystem>());
    result.finished = IsRoundOver();
    result.playerWon = mode && mode->result == 1;
    result.hpLost = mode ? StartHp - mode->GetRunStats().GetHp() : 0;
    result.logicFrames = mono_->logicFrameCount();
    result.playersLeft = static_cast<int>(world.playerRoles.size());
    result.monstersLeft = static_cast<int>(world.monsterRoles.size());
    if (recorder_) {
        result.logHash = recorder_->Hash();
        result.stateHash = recorder_->stateHash;
        result.logEntries = recorder_->log.size();
    }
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
    if (poolHost_) {
        poolHost_->DestroyImmediate();
        poolHost_.reset();
    }
    BattleSystemCatalog::Clear();
    if (hasPreviousRandom_) engine::SharedRandom::Replace(std::move(previousRandom_));
    hasPreviousRandom_ = false;
}

}  // namespace quillfen
