// RoleEntity: one role of a run, a player's hero or a monster of a wave. A
// battle entity that carries, for its whole life, its config row and level,
// its property sheet, its skills and buffs and its equipment, and that gains
// at its first spawn into a battle world a navigator, a target selector, a
// state machine of behaviour states and the animation-event table. On the
// board it has a view in the battle scene; on the bench it may have a card.
//
// Made with Create and shared-owned by the board cells and the battle world's
// lists; everything else keeps it weakly or by id. Every hit, heal and buff
// reaches a role through its own operations (CheckHit, TakeDamage, Heal,
// AddBuff). The battle world spawns, ticks, draws and removes it; the
// behaviour states, skills and buffs call the rest.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/fx/ICollisionRole.h"
#include "battle/pathing/IPathOwner.h"
#include "battle/pathing/ISteeringBody.h"
#include "battle/role/AnimEventHandler.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/DamageResult.h"
#include "battle/role/PropertyId.h"
#include "battle/role/BattleEntity.h"
#include "core/CallbackList.h"
#include "core/StateMachine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BuffBase;
class IBattleWorld;
class IGridCell;
class IRoleView;
class LogicTransformLerp;
class RoleAbilities;
class RoleCfg;
class RoleEquipment;
class RoleNavigator;
class RoleProperties;
class StateRoutine;
class TargetSelector;
class VCollisionShape;

class RoleEntity final : public BattleEntity,
                   public ICollisionRole,
                   public IPathOwner,
                   public ISteeringBody,
                   public std::enable_shared_from_this<RoleEntity> {
    struct ConstructionKey {};

public:
    static constexpr std::string_view CardPath = "Prefab/UI/Role_Card";
    static constexpr std::string_view HealEffectPath = "Prefab/VFX/VFX_HealOnce";
    static constexpr float CrossFadeSeconds = 0.15f;

    // A new role of that row and level with its sheet, abilities and equipment;
    // no world, no view, no state machine, no card. The row must outlive the role.
    static std::shared_ptr<RoleEntity> Create(const RoleCfg& cfg, int level);
    RoleEntity(ConstructionKey, const RoleCfg& cfg, int level);
    ~RoleEntity() override;

    // --- life in a battle world ---
    // Enters the world (its camp is set already): first-spawn parts, a new view, standby state, roll ids.
    void Spawn(IBattleWorld& world, engine::Vector3 position, engine::Quaternion rotation);
    // Destroys the card and any earlier view, then takes a new view; null when none could be had.
    IRoleView* CreateView(engine::Vector3 position, engine::Quaternion rotation);
    // Right after Spawn: cooldowns, sheet rebuilt, equipment re-applied, pools full.
    void ResetForBattle();
    // Fight start: battle-start state, special skill activated, pools full and Power 0.
    void StartBattle();
    // Sheet rebuilt and equipment re-applied, no reset after.
    void RefreshProperties();
    void Tick(int ms) override;
    void UpdateView(float seconds) override;
    bool HandleMessage(const Telegram& telegram) override;
    // Takes the view out of the scene: abilities cleared, both objects back to their pools.
    void Despawn();
    void UnregisterRandomRolls();
    // The animation-event table's handler; an unknown name throws "不存在动画回调" + name.
    void OnAnimEvent(const std::string& name);

    // --- bench card ---
    engine::NodeHandle CreateCard(engine::Vector3 position, bool isUiPosition);
    void DestroyCard();

    // --- abilities ---
    // Ignored on a dead role; ends a live buff of the same group first. No buff: an error, nothing else.
    void AddBuff(const std::shared_ptr<BuffBase>& buff);
    bool IsAttackReady() const;
    bool IsSpecialReady() const;
    void TryCastSpecial();
    void CastAttack();

    // --- hits ---
    // On the role that is hit: dodge roll, critical roll, Power gain, onHit.
    DamageResult CheckHit(const std::shared_ptr<DamageInfo>& info);
    // Defence by damage type, Health, death, on-hit buff, statistics, pop-up, onDamaged.
    // Throws for a damage type without a row and for an on-hit buff id without a row.
    std::shared_ptr<DamageInfo> TakeDamage(const std::shared_ptr<DamageInfo>& info);
    void Heal(float amount);

    // --- properties ---
    // The value (0 when none); Critical and Dodge at most 90.
    float GetPropertyValue(PropertyId property) const;
    // The current pool value (0 when none).
    float GetCurrentValue(PropertyId property) const;

    // --- accessors ---
    const RoleCfg& GetCfg() const { return *cfg_; }
    int GetLevel() const { return level_; }
    RoleProperties& GetProperties() { return *properties; }
    const RoleProperties& GetProperties() const { return *properties; }
    RoleAbilities& GetAbilities() { return *abilities; }
    const RoleAbilities& GetAbilities() const { return *abilities; }
    RoleEquipment& GetEquipment() { return *equipment; }
    // Null before the first spawn.
    TargetSelector* GetTargetSelector() const { return targetSelector.get(); }
    RoleNavigator* GetNavigator() const { return navigator.get(); }
    StateMachine<RoleEntity>* GetStateMachine() const { return stateMachine.get(); }
    // The view; null before the first spawn and after Despawn.
    IRoleView* GetLogicGameObject() const { return logicObject.get(); }
    // The body shape of the current (or last) view; null before the first spawn.
    VCollisionShape* GetCollisionShape() override { return collisionShape.get(); }
    engine::NodeHandle GetCardObject() const { return cardObject; }
    IGridCell* GetGridCell() const { return gridCell; }
    void SetGridCell(IGridCell* cell) { gridCell = cell; }
    bool IsDead() const override { return isDead; }
    void SetDead(bool dead) { isDead = dead; }
    bool IsMoving() const override { return isMoving; }
    void SetMoving(bool moving) { isMoving = moving; }
    bool IsDeathDone() const { return isDeathDone; }
    void SetDeathDone(bool done) { isDeathDone = done; }
    // The current logic position of the view; (0, 0, 0) without a view.
    engine::Vector3 GetPosition() const;
    // The animation-event table ("AttackPoint", "ActionDone"); empty before the first spawn.
    std::map<std::string, CallbackList<void()>, std::less<>>& GetAnimEventHandlers() { return animEventHandlers; }

    // --- pathing and steering ---
    NavCamp GetNavCamp() const override { return static_cast<NavCamp>(GetCamp()); }
    std::optional<engine::Vector3> TryGetLogicPosition() const override;
    bool SendPathTelegram(int message) override;
    engine::Vector3 GetLogicPosition() const override { return GetPosition(); }
    void SetLogicPosition(engine::Vector3 position) override;
    void SetLogicRotation(engine::Quaternion rotation) override;

    // The behaviour states' resumable routine; null when none runs.
    std::unique_ptr<StateRoutine> stateRoutine;

    // --- hooks ---
    CallbackList<void()> onHealthDepleted;  // Health reached 0, before the role is marked dead
    CallbackList<void()> onDeath;           // after entering the dead state, and at every spawn
    DamageHook onDamaged;                   // the hit's record, at the end of TakeDamage
    DamageHook onHit;                       // the hit's record, at the end of a landed hit check

private:
    void Build();
    // The text is made only when someone listens for pop-ups.
    template <class MakeText>
    void DispatchPopup(int kind, MakeText&& makeText) const;
    // Whether anyone listens for the pop-up texts (nothing is made for them otherwise).
    static bool PopupHeard();

    std::unique_ptr<RoleProperties> properties;
    std::unique_ptr<RoleAbilities> abilities;
    std::unique_ptr<RoleEquipment> equipment;
    std::unique_ptr<TargetSelector> targetSelector;
    std::unique_ptr<RoleNavigator> navigator;
    std::unique_ptr<StateMachine<RoleEntity>> stateMachine;
    std::map<std::string, CallbackList<void()>, std::less<>> animEventHandlers;
    std::unique_ptr<IRoleView> logicObject;
    // The view's logic transform (the view keeps it for its whole life), found once when the view is taken.
    LogicTransformLerp* logicTransform_ = nullptr;
    std::shared_ptr<VCollisionShape> collisionShape;
    // The pose the shape was last placed from; shapePlaced_ is false for a shape not placed yet.
    engine::Vector3 shapePosition_{};
    engine::Quaternion shapeRotation_{};
    bool shapePlaced_ = false;
    engine::NodeHandle cardObject;
    const RoleCfg* cfg_;
    IGridCell* gridCell = nullptr;
    bool isMoving = false;
    bool isDead = false;
    bool dying_ = false;  // inside onHealthDepleted: a hit from there must not kill the role a second time
    bool isDeathDone = false;
    int level_;
    bool hasSpawned = false;
};

}  // namespace quillfen
