// The battle world fixture: the role fixture's tables and stand-ins, plus a
// battle container holding a real BattleWorld and stand-ins for the board
// (player, enemy and bench cells that spawn and remove like the real ones),
// the battle mode, the equipment and shop systems and the new-player track.
// The roles run without behaviour states (scripted by the tests), whatever
// another test installed. It records every round event and every mode call, in order, in one log.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleShop.h"
#include "battle/world/IBoardCell.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/IEquipmentActions.h"
#include "battle/world/INewbieReward.h"
#include "core/SystemContainer.h"
#include "support/EventRecorder.h"
#include "support/RecordingBattleScreens.h"
#include "support/RoleFixture.h"
#include "support/ScopedFrameClock.h"

namespace quillfen::test {

using Log = std::vector<std::string>;

// A board cell of one kind that places and removes roles as the board's cells do.
class StandInBoardCell : public IBoardCell {
public:
    StandInBoardCell(CellKind kind, int index, BattleWorld& world) : IBoardCell(index), kind_(kind), world_(&world) {}
    bool IsEnemyBoardSlot() const override { return kind_ == CellKind::enemy; }
    std::shared_ptr<RoleEntity> GetRole() const override { return role_; }
    void SetRole(const std::shared_ptr<RoleEntity>& role) override;
    void PlaceRole(const std::shared_ptr<RoleEntity>& role, bool tryMerge) override;
    void PlaceAgain() override { PlaceRole(role_, false); }
    void MoveFrom(IBoardCell& source) override;
    void RemoveRole() override;

private:
    CellKind kind_;
    BattleWorld* world_;
    std::shared_ptr<RoleEntity> role_;
};

class StandInBoard : public GameSystem, public IBoardSystem {
public:
    static constexpr std::string_view ClassName = "StandInBoard";
    void Build(BattleWorld& world, int players, int enemies, int keeps);
    void CreateCells() override {}
    void RegisterCell(CellKind, engine::Node&, int) override {}
    const std::vector<IBoardCell*>& GetPlayerCells() const override { return player_; }
    const std::vector<IBoardCell*>& GetEnemyCells() const override { return enemy_; }
    const std::vector<IBoardCell*>& GetKeepCells() const override { return keep_; }

private:
    std::vector<std::unique_ptr<StandInBoardCell>> cells_;
    std::vector<IBoardCell*> player_, enemy_, keep_;
};

class StandInMode : public BattleModeSystem {
public:
    explicit StandInMode(Log& log) : log_(&log) {}
    BattleData* GetBattleData() override { return data.get(); }
    void StartMode() override { log_->push_back("mode.StartMode"); }
    void EndMode() override { log_->push_back("mode.EndMode"); }
    void PrepareRound() override { log_->push_back("mode.PrepareRound"); }
    void PrepareFight() override { log_->push_back("mode.PrepareFight"); }
    // Counts the wave and, on a loss, takes the hit points (floored at 0).
    void ApplyRoundResult(bool won, int damage) override;
    void OnRoundOver() override;
    bool TryFinishRound() override;
    void SettleFightRewards(bool won) override {
        log_->push_back(std::string("mode.SettleFightRewards ") + (won ? "won" : "lost"));
    }
    bool IsSimulator() const override { return simulator; }
    void LoadSimulatorRoles() override { log_->push_back("mode.LoadSimulatorRoles"); }
    void CountAutoStart() override { ++autoWave; }

    std::shared_ptr<BattleData> data = std::make_shared<BattleData>();
    BattleWorld* world = nullptr;
    bool simulator = false;
    bool finishRun = false;
    MonsterWave nextWave;  // the simulator's wave queued at round over
    int autoWave = 0;

private:
    Log* log_;
};

class StandInRunSystems : public GameSystem,
                          public IEquipmentSystem,
                          public IEquipmentActions,
                          public IBattleShop,
                          public INewbieReward {
public:
    static constexpr std::string_view ClassName = "StandInRunSystems";
    explicit StandInRunSystems(Log& log) : log_(&log) {}
    int GetSlotCount() const override { return 6; }
    bool EquipNew(RoleEntity& role, const std::string& equipmentId, int slot) override;
    void SellRole(const std::shared_ptr<RoleEntity>& role) override;
    bool ShouldHelp() override { return help; }
    bool help = false;

private:
    Log* log_;
};

class BattleWorldFixture : public RoleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A role of the row put on player cell `index` (not spawned).
    std::shared_ptr<RoleEntity> PutPlayer(int index, const std::string& rowId = "Hero");
    // One wave entry of role id "Foe" at the star and cell.
    static MonsterSpawn Foe(int star, int cell, float scale = 1.0f, int level = 1);
    // `n` logic steps of the world, each in a rendered frame of 33 ms.
    void Steps(int n);
    // Only the entries of the log that start with the prefix.
    Log Filter(std::string_view prefix) const;
    void KillAll(const BattleWorld::RoleList& roles);

    SystemContainer container;
    // The container as the running battle, from SetUp to TearDown.
    std::optional<BattleRuntime::Binding> containerBinding;
    BattleWorld* battleWorld = nullptr;
    StandInBoard* board = nullptr;
    StandInMode* mode = nullptr;  // registered as the BattleModeSystem
    StandInRunSystems* run = nullptr;
    Log log;
    ScopedFrameClock clock;

private:
    // The round events, written into `log` as "event.<name>" from SetUp to TearDown.
    std::optional<EventLog> roundEvents_;
};

}  // namespace quillfen::test
