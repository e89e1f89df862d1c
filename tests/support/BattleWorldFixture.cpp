#include "support/BattleWorldFixture.h"

#include <algorithm>

#include "battle/role/RoleStates.h"
#include "battle/world/RoundEventKeys.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"

namespace quillfen::test {

// Links both ways but spawns nothing. A null role empties the cell and leaves the former role's
// own link alone, which is why RemoveRole clears that link itself.
void StandInBoardCell::SetRole(const std::shared_ptr<RoleEntity>& role) {
    role_ = role;
    if (role) role->SetGridCell(this);
}

void StandInBoardCell::PlaceRole(const std::shared_ptr<RoleEntity>& role, bool /*tryMerge*/) {
    SetRole(role);
    if (!role) return;
    // Cells of a side stand one unit apart along x, with enemies at z 5: enemy cell 3 spawns at
    // (3, 0, 5) and player cell 3 at (3, 0, 0). A bench cell matches neither branch below, so its
    // role is linked but not spawned.
    const engine::Vector3 at{static_cast<float>(GetIndex()), 0.0f, kind_ == CellKind::enemy ? 5.0f : 0.0f};
    if (kind_ == CellKind::player) world_->SpawnRole(Camp::Player, role, at, engine::Quaternion::Identity());
    if (kind_ == CellKind::enemy) world_->SpawnRole(Camp::Monster, role, at, engine::Quaternion::Identity());
}

void StandInBoardCell::MoveFrom(IBoardCell& source) {
    // The copy keeps the role alive while the source drops its own pointer.
    const std::shared_ptr<RoleEntity> role = source.GetRole();
    // Only bench cells accept a move. For the other kinds, or an empty source, nothing changes on
    // either side.
    if (!role || kind_ != CellKind::keep) return;
    // The source goes first because RemoveRole clears the role's cell link; run after SetRole it
    // would wipe the new link.
    source.RemoveRole();
    SetRole(role);
    role->SetCamp(Camp::None);
}

void StandInBoardCell::RemoveRole() {
    if (!role_) return;
    // Only board cells spawned their role, so only they despawn it and take it out of the world.
    // Both calls need role_, which is therefore released last.
    if (kind_ == CellKind::player || kind_ == CellKind::enemy) {
        role_->Despawn();
        world_->RemoveRole(role_);
    }
    role_->SetGridCell(nullptr);
    role_.reset();
}

void StandInBoard::Build(BattleWorld& world, int players, int enemies, int keeps) {
    const auto make = [&](CellKind kind, int count, std::vector<IBoardCell*>& out) {
        for (int i = 0; i < count; ++i) {
            // Each cell is a separate heap object, so the raw pointers in the lists stay valid
            // while cells_ grows. Indices restart at 0 for each kind.
            cells_.push_back(std::make_unique<StandInBoardCell>(kind, i, world));
            out.push_back(cells_.back().get());
        }
    };
    make(CellKind::player, players, player_);
    make(CellKind::enemy, enemies, enemy_);
    make(CellKind::keep, keeps, keep_);
}

void StandInMode::ApplyRoundResult(bool won, int damage) {
    log_->push_back("mode.ApplyRoundResult " + std::string(won ? "won " : "lost ") + std::to_string(damage));
    // The wave advances on a win as well as a loss. With 3 hit points, a loss of 5 leaves 0 and a
    // win leaves 3.
    GetRunStats().SetWave(GetRunStats().GetWave() + 1);
    if (!won) GetRunStats().SetHp(std::max(GetRunStats().GetHp() - damage, 0));
}

void StandInMode::OnRoundOver() {
    log_->push_back("mode.OnRoundOver");
    // Outside simulator mode the call is only logged and no wave is queued.
    if (simulator && world) world->EnqueueWave(nextWave);
}

bool StandInMode::TryFinishRound() {
    log_->push_back("mode.TryFinishRound");
    return finishRun;
}

bool StandInRunSystems::EquipNew(RoleEntity& role, const std::string& equipmentId, int slot) {
    // A call reads like "equip Hero Sword 2" in the log. The false result reports the item as not
    // equipped, and the role is left unchanged.
    log_->push_back("equip " + role.GetCfg().id + " " + equipmentId + " " + std::to_string(slot));
    return false;
}

void StandInRunSystems::SellRole(const std::shared_ptr<RoleEntity>& role) {
    // The trailing number is 1 if the role was still linked to a cell when sold, otherwise 0, so a
    // test can check the order of selling and removing.
    log_->push_back("sell " + role->GetCfg().id + " at " + std::to_string(role->GetGridCell() ? 1 : 0));
}

void BattleWorldFixture::SetUp() {
    RoleFixture::SetUp();
    ScopedRoleStates::Set(nullptr, nullptr, nullptr, nullptr);
    AddFoeRows();
    MakeRole();  // commits the tables

    battleWorld = &container.Register<BattleWorld>();
    for (const auto& system : systems.GetAll()) {
        // The role fixture's stand-ins, except its equipment system: ours answers both interfaces.
        if (system.get() == static_cast<ISystem*>(equipmentSystem)) continue;
        if (dynamic_cast<StandInViewSource*>(system.get())) {
            container.Register<StandInViewSource>(std::static_pointer_cast<StandInViewSource>(system),
                                                  IRoleViewSource::SystemKey);
        } else if (dynamic_cast<StandInEffectSystem*>(system.get())) {
            container.Register<StandInEffectSystem>(std::static_pointer_cast<StandInEffectSystem>(system),
                                                    IEffectSystem::SystemKey);
        } else if (dynamic_cast<StandInGraph*>(system.get())) {
            container.Register<StandInGraph>(std::static_pointer_cast<StandInGraph>(system),
                                             IBattlefieldGraph::SystemKey);
        }
    }
    board = &container.Register<StandInBoard>(std::make_shared<StandInBoard>(), IBoardSystem::RegisteredName);
    board->Build(*battleWorld, 6, 6, 2);
    // One stand-in answers for the equipment system, the shop and the new-player track.
    const auto runSystems = std::make_shared<StandInRunSystems>(log);
    // All three names resolve to the same object, so a flag set through run, such as help, is seen
    // under each of them.
    run = &container.Register<StandInRunSystems>(runSystems, "EquipmentSystem");
    container.Register<StandInRunSystems>(runSystems, "BattleShopSystem");
    container.Register<StandInRunSystems>(runSystems, "NewbieRewardSystem");
    const auto modeSystem = std::make_shared<StandInMode>(log);
    // Registered under the base type. The raw pointer keeps the concrete type for tests and stays
    // valid while the container holds the system.
    container.Register<BattleModeSystem>(modeSystem);
    mode = modeSystem.get();
    mode->world = battleWorld;
    // The run stats are loaded from the data first, so that the population set next is not
    // overwritten by the load.
    mode->GetRunStats().ReadFrom(*mode->data);
    // Room for every role a test puts on the board; the trimming tests lower it.
    mode->GetRunStats().SetPopulation(10);
    battleWorld->Restore(mode->data);
    containerBinding.emplace(container);

    // The battle's screens log their requests with the rest of the battle.
    const auto screens = std::make_shared<RecordingBattleScreens>();
    screens->journal = [this](const std::string& line) { log.push_back(line); };
    RegisterScreenPorts(container, screens);
    // The battle's music and sounds are logged with the rest; the roles' cooled sounds go on to `sounds`.
    battleSounds->onMusic = [this](std::string_view s, bool) { log.push_back("music " + std::string(s)); };
    battleSounds->onSound = [this](std::string_view s) { log.push_back("sound " + std::string(s)); };
    container.Register<IBattleSounds>(battleSounds);
    // Recording starts after Restore, so events raised while the world was being restored do not
    // appear in the log.
    roundEvents_.emplace(&log);
    const std::pair<EventKey<>, const char*> keys[] = {
        {RoundEventKeys::RoundSetupStarted, "RoundSetupStarted"},
        {RoundEventKeys::RoundSetupEnded, "RoundSetupEnded"},
        {RoundEventKeys::RoundWaitStarted, "RoundWaitStarted"},
        {RoundEventKeys::RoundWaitEnded, "RoundWaitEnded"},
        {RoundEventKeys::IncomeChanged, "IncomeChanged"},
        {RoundEventKeys::WaveChanged, "WaveChanged"},
        {RoundEventKeys::CountdownStarted, "CountdownStarted"},
        {RoundEventKeys::CountdownEnded, "CountdownEnded"},
        {RoundEventKeys::FightStarted, "FightStarted"},
        {RoundEventKeys::FightEntered, "FightEntered"},
        {RoundEventKeys::FightClockTick, "FightClockTick"},
        {RoundEventKeys::FightEnded, "FightEnded"},
        {RoundEventKeys::RoundSettleStarted, "RoundSettleStarted"},
        {RoundEventKeys::RoundSettleEnded, "RoundSettleEnded"},
        {RoundEventKeys::RoundOverStarted, "RoundOverStarted"},
        {RoundEventKeys::RoundOverEnded, "RoundOverEnded"},
    };
    // The "event." prefix keeps these entries apart from the "mode." ones, so Filter can select
    // either group.
    for (const auto& [key, name] : keys) roundEvents_->Add(key, std::string("event.") + name);
}

void BattleWorldFixture::TearDown() {
    // Recording stops first, so the world's destruction adds no round events to the log. The world
    // is destroyed while the container is still bound as the running battle, and the role fixture
    // is torn down last.
    roundEvents_.reset();
    battleWorld->Destroy();
    containerBinding.reset();
    RoleFixture::TearDown();
}

std::shared_ptr<RoleEntity> BattleWorldFixture::PutPlayer(int index, const std::string& rowId) {
    std::shared_ptr<RoleEntity> role = MakeRole(rowId);
    // The index is not checked; SetUp builds player cells 0 to 5.
    board->GetPlayerCells()[static_cast<std::size_t>(index)]->SetRole(role);
    return role;
}

MonsterSpawn BattleWorldFixture::Foe(int star, int cell, float scale, int level) {
    MonsterSpawn entry;
    entry.roleId = "Foe";
    entry.star = star;
    entry.cellIndex = cell;
    entry.statScale = scale;
    entry.level = level;
    return entry;
}

void BattleWorldFixture::Steps(int n) {
    for (int i = 0; i < n; ++i) {
        // The frame clock moves before the world ticks, and both advance by the same 33 ms.
        // Steps(30) therefore covers 990 ms on each.
        clock.Frame(0.033f);
        battleWorld->LogicTick(33);
    }
}

Log BattleWorldFixture::Filter(std::string_view prefix) const {
    Log out;
    for (const std::string& entry : log) {
        // The match is case-sensitive and keeps log order. An empty prefix returns the whole log.
        if (entry.starts_with(prefix)) out.push_back(entry);
    }
    return out;
}

void BattleWorldFixture::KillAll(const BattleWorld::RoleList& roles) {
    // Marks the roles dead directly, with no hit or attacker involved.
    for (const auto& role : roles) role->SetDead(true);
}

}  // namespace quillfen::test
