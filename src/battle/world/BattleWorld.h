// The battle system that holds one run's fights: the living roles of both
// camps and those dying, the queue of enemy waves, the phase, the run record,
// the entity registry and telegram dispatcher of the fight, and the machine of
// the six round states (setup, wait, countdown, fight, settle, round over).
// First system of the battle container, living as long as the battle scene;
// BattleMono ticks it, the board cells put roles in and take them out, the
// round states and the HUD drive the round cycle through it.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "battle/role/IBattleWorld.h"
#include "battle/world/BattlePhase.h"
#include "battle/world/IModeSaveSystem.h"
#include "battle/world/MonsterSpawn.h"
#include "core/Camp.h"
#include "core/EntityManager.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IFrameUpdateSystem.h"
#include "core/ILogicTickSystem.h"
#include "core/MessageDispatcher.h"
#include "core/Regulator.h"
#include "core/StateMachine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class BattleData;
class BattleModeSystem;
class IBoardCell;
class IBoardSystem;
class RoleCfg;
class RoleEntity;

class BattleWorld : public EntityManager,
                    public GameSystem,
                    public IBattleWorld,
                    public ILogicTickSystem,
                    public IFrameUpdateSystem,
                    public IDestroySystem,
                    public IModeSaveSystem {
public:
    static constexpr std::string_view ClassName = "BattleWorld";
    static constexpr float SpeedTimeScale = 1.5f;
    static constexpr std::string_view SpeedingKey = "IsSpeeding";
    using WaveQueue = std::deque<MonsterWave>;

    BattleWorld();

    // --- access ---
    ISystemContainer* GetContext() const override { return GameSystem::GetContext(); }
    BattleWorld* AsBattleWorld() override { return this; }
    MessageDispatcher& GetDispatcher() override { return dispatcher_; }
    StateMachine<BattleWorld>& GetStateMachine() { return stateMachine_; }
    BattlePhase GetPhase() const { return phase_; }
    void SetPhase(BattlePhase phase) { phase_ = phase; }
    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData_; }
    // The collection level of the role's key in the lobby's role collection;
    // 0 for a role the player never recorded, or without lobby systems.
    int GetOwnedRoleLevel(const RoleCfg& cfg) const;
    // Siblings the round flow works with; null when the container has none.
    BattleModeSystem* GetMode() const;
    IBoardSystem* GetBoard() const;

    // --- roles ---
    const RoleList& GetPlayerRoles() const override { return playerRoles; }
    const RoleList& GetMonsterRoles() const override { return monsterRoles; }
    std::weak_ptr<IPathBoard> GetPathBoard() const override;
    std::weak_ptr<IPathRequestQueue> GetPathRequestQueue() const override;
    // Copies: the player roles for Player, otherwise the monster roles (also for None).
    RoleList GetRoles(Camp camp) const;
    // Copies: the monster roles for Player, otherwise the player roles.
    RoleList GetOpponents(Camp camp) const;
    // The role first, then up to `count` other roles of its camp drawn at random.
    RoleList PickRandomAllies(const std::shared_ptr<RoleEntity>& role, int count) const;
    // Puts the role into the fight for the camp; false for a role listed already or a camp that is neither side.
    bool SpawnRole(Camp camp, const std::shared_ptr<RoleEntity>& role, engine::Vector3 position,
                   engine::Quaternion rotation);
    // Takes the role out of its camp's list and the registry; its view and the dead list stay.
    void RemoveRole(const std::shared_ptr<RoleEntity>& role);
    // Moves a player board role to the first free bench cell, or sells it when the bench is full.
    void WithdrawRoleToKeepSlot(IBoardCell& slot);

    // --- waves ---
    // The queue becomes this one wave; the three role lists are emptied.
    void EnqueueWave(MonsterWave wave);
    void SetWaves(WaveQueue waves);
    // The next queued wave, or none.
    std::optional<MonsterWave> DequeueWave();
    bool HasQueuedWave() const { return waves_ && !waves_->empty(); }

    // --- round flow ---
    void StartRoundSetup();
    // The countdown to the fight, whatever the current state.
    void StartBattle();
    void PrepareRound();
    // Trims the board to the population limit, then the mode's hook.
    void PrepareFight();
    // The board as the fight's trim will find it, for the screens to tell before the fight: the roles
    // standing on the player's cells, the room, and the roles the trim sends back, in the trim's order
    // (the first cells first) and whether the bench has a free cell for each.
    struct BoardRoom {
        int standing = 0;
        int room = 0;
        std::vector<std::shared_ptr<RoleEntity>> overRoom;
        bool benchTakesThem = true;
    };
    BoardRoom GetBoardRoom() const;
    // Decides the fight (won when no monster is left), tells every entity, hands the result to the mode.
    bool CheckBattleOver();
    // The life the last fight took (the summed stars of the enemies left standing; 0 after a win).
    int GetLastLifeLost() const { return lastLifeLost_; }
    // The round-over hand-over: the mode may end the run, else the next setup or the fight rewards.
    void EndRound();
    void ClearRoleLists();

    // --- speed toggle ---
    bool IsSpeeding() const;
    void SetSpeeding(bool on, bool apply);
    void ApplySpeeding();
    void ResetTimeScale();

    // --- lifecycle ---
    // The round state's step, then every role's animator by the step's length: the
    // animation events a fight depends on fire on the logic clock, whatever the frame rate.
    void LogicTick(int ms) override;
    void LateLogicTick() override {}
    void FrameUpdate(float dt) override { stateMachine_.FrameUpdate(dt); }
    void Destroy() override;

    // --- mode save: the run record of the mode's save record ---
    // Nothing to write: the world works on the record itself.
    void Save(ModeSaveData& data) override;
    // Takes the run record.
    void Restore(ModeSaveData& data) override;
    // Takes the run record and puts its saved roles back on their cells (not spawned).
    void Load(ModeSaveData& data) override;
    // The same hooks over the run record alone.
    void Save(BattleData& /*data*/) {}
    void Restore(std::shared_ptr<BattleData> data);
    void Load(std::shared_ptr<BattleData> data);

    // Written and counted down by the round states.
    int stateTimerMs = 0;
    RoleList playerRoles;
    RoleList monsterRoles;
    RoleList deadRoles;
    Regulator fightRegulator{1.0f, true};

    // Where a system of a type was found among the context's (see GetPathBoard): the context,
    // how many of its systems were looked at, and the one found (its entry and its T side).
    struct SystemMemo {
        const ISystemContainer* context = nullptr;
        std::size_t scanned = 0;
        std::size_t at = 0;
        const ISystem* entry = nullptr;
        void* found = nullptr;
    };

private:
    int lastLifeLost_ = 0;
    MessageDispatcher dispatcher_{*this};
    StateMachine<BattleWorld> stateMachine_{*this};
    // The copy of a role list that LogicTick walks once an animation event is about to fire,
    // kept so that a step allocates none.
    RoleList animatedRoles_;
    mutable SystemMemo pathBoardMemo_;
    mutable SystemMemo pathQueueMemo_;
    // Every role this world spawned, by entity id: their random-roll ids go when the world does,
    // also those of roles that left the lists on the way (a dead role whose death is done).
    std::unordered_set<std::int32_t> spawnedRoleIds_;
    std::shared_ptr<BattleData> battleData_;
    std::optional<WaveQueue> waves_;
    BattlePhase phase_ = BattlePhase::Preparing;
};

}  // namespace quillfen
