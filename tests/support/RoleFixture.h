// The role fixture: a battle for one test. It installs small inline tables
// (roles, skills, buffs, the seven damage types, equipment, role upgrades),
// registers the test skill and buff classes with their factories, puts
// stand-ins for the battle's systems (effects, equipment, the role view pool,
// the battlefield graph) into the battle runtime, and offers a stand-in
// battle world with its two camp lists and dispatcher. It records what the
// roles tell the HUD and the statistics, the sounds they play and the logs.
//
// Whatever behaviour states, battle runtime values and skill or buff classes
// the fixture and those derived from it install are put back as they were
// after the test.
//
// Add rows with the *Row helpers before the first role is made: each table is
// read once, on its first use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/DamageType.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IBattlefieldGraph.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IEquipmentSystem.h"
#include "battle/role/IGridCell.h"
#include "battle/role/IRoleView.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/SkillBase.h"
#include "battle/role/TargetSelector.h"
#include "core/EntityManager.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/MessageDispatcher.h"
#include "core/SystemContainer.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleSounds.h"
#include "support/ScopedClassFactory.h"
#include "support/ScopedRandom.h"
#include "support/ScopedRoleStates.h"

namespace quillfen::test {

// ---------------------------------------------------------------- rows

struct RoleRowBuilder {
    std::string id = "Hero";
    std::string className = "HeroKey";
    std::string growth;  // cells 6-11, e.g. "40|30|||"; empty: none
    float modelScale = 1.0f;
    int star = 1;
    float attackRange = 3.0f;
    float attackSpeed = 1.0f;
    float moveSpeed = 2.0f;
    float warnRange = 4.0f;
    int health = 1000;
    int attack = 100;
    int armor = 0;
    int magicDef = 0;
    float critical = 0.0f;
    float criticalDamage = 0.5f;
    float powerReg = 10.0f;
    float dodge = 0.0f;
    bool canBlink = false;
    std::string attackSkillId = "Skill_Attack";
    std::string activeSkillId = "0";
    std::string fates;  // cells 33-35, e.g. "F1|F2|"
};

std::string RoleRow(const RoleRowBuilder& spec);
std::string SkillRow(const std::string& id, const std::string& className, int level = 1, int damageType = 0,
                     const std::string& params = "", const std::string& castEffect = "0",
                     const std::string& castSound = "0");
std::string BuffRow(const std::string& id, const std::string& group, const std::string& className, float duration,
                    int property = 0, float value = 0.0f, const std::string& spawnEffect = "0", int effectPoint = 0,
                    const std::string& attachedEffect = "0", int level = 1);
// "|"-separated modifiers for cells 17-22, e.g. "40|20|45|5||".
std::string EquipmentRow(const std::string& id, const std::string& modifiers);
std::string RoleUpgradeRow(const std::string& id, int maxLevel);
// One damage-type row: bonus property, defence property, K, on-hit buff.
std::string DamageTypeRow(const std::string& name, int bonusProperty, int defenceProperty, float k,
                          const std::string& hitBuff);

// ---------------------------------------------------------------- test classes

// A basic attack double of kind active that counts its calls.
class TestAttackSkill : public SkillBase {
public:
    static constexpr std::string_view ClassName = "TestAttackSkill";
    TestAttackSkill() { SetKind(SkillKind::active); }
    void Activate() override { ++activations; }
    void Cast() override { ++casts; }
    void Deactivate() override { ++deactivations; }
    int activations = 0;
    int casts = 0;
    int deactivations = 0;
};

class TestPassiveSkill : public SkillBase {
public:
    static constexpr std::string_view ClassName = "TestPassiveSkill";
    TestPassiveSkill() { SetKind(SkillKind::passive); }
};

// A stat buff double: adds its modifier on add and takes it off on removal,
// and writes its id into the tick log when it is ticked.
class TestStatBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "TestStatBuff";
    static inline std::vector<std::string>* tickLog = nullptr;

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    void Tick(int ms) override;
    int removals = 0;
    std::optional<bool> lastReplaced;

protected:
    void OnRemove(bool replaced) override;
};

// ---------------------------------------------------------------- stand-ins

class StandInShape : public VCollisionShape {
public:
    bool Intersects(VCollisionBox&) override { return false; }
    bool Intersects(VCollisionSphere&) override { return false; }
    bool Intersects(VCollisionCylinderSector&) override { return false; }
    std::int32_t AvgCollisionRadius() override { return 0; }
    bool IntersectsOutline(VCollisionBox&) override { return false; }
    bool IntersectsOutline(VCollisionSphere&) override { return false; }
    bool IntersectsOutline(VCollisionCylinderSector&) override { return false; }
    void UpdateTransform(VInt3 p, VInt3 f) override {
        position = p;
        forward = f;
    }
    void UpdateTransform(VInt3, VInt3, std::int32_t) override {}
    ShapeKind GetShapeKind() const override { return ShapeKind::Sphere; }
    void GetBounds2D(VInt2&, VInt2&) override {}
    VInt3 position{};
    VInt3 forward{};
};

// What the views of the stand-in pool went through.
struct ViewLog {
    int created = 0;
    int released = 0;
    std::vector<std::string> crossFades;
    bool handlerBound = false;  // the last view's relay holds a handler
};

class StandInView : public IRoleView {
public:
    StandInView(ViewLog& log, int effectPoints, bool hasRelay);
    LogicTransformLerp& GetTransform() override { return *transform_; }
    engine::NodeHandle GetNode() const override { return node_->Handle(); }
    std::shared_ptr<VCollisionShape> CreateShape() override { return std::make_shared<StandInShape>(); }
    void CrossFade(std::string_view state, float) override { log_->crossFades.emplace_back(state); }
    void SetAnimatorFloat(std::string_view, float) override {}
    bool SetAnimEventHandler(const AnimEventHandler& handler) override;
    const std::vector<engine::NodeHandle>* GetEffectPoints() const override {
        return hasRelay_ ? &effectPoints_ : nullptr;
    }
    void Release() override { ++log_->released; }

    AnimEventHandler animEvent;

private:
    ViewLog* log_;
    engine::Node::Ptr node_;
    std::shared_ptr<LogicTransformLerp> transform_;
    std::vector<engine::NodeHandle> effectPoints_;
    bool hasRelay_;
};

class StandInViewSource : public GameSystem, public IRoleViewSource {
public:
    static constexpr std::string_view ClassName = "StandInViewSource";
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity& role) override;
    // When set, makes the views instead of the stand-in (a test's own view, with an animator).
    std::function<std::unique_ptr<IRoleView>(RoleEntity&)> make;
    ViewLog log;
    int effectPoints = 2;
    bool hasRelay = true;
};

struct SpawnedEffect {
    std::string path;
    engine::Vector3 position;
    bool removed = false;
    engine::NodeHandle follow;
    // The object it was spawned at (SpawnAtObject), or null (a world pose).
    const engine::Node* at = nullptr;
};

class StandInEffect : public IEffectHandler {
public:
    explicit StandInEffect(SpawnedEffect& record) : record_(&record) {}
    void SetRemoved() override { record_->removed = true; }
    void SetFollowNode(engine::NodeHandle node) override { record_->follow = std::move(node); }

private:
    SpawnedEffect* record_;
};

class StandInEffectSystem : public GameSystem, public IEffectSystem {
public:
    static constexpr std::string_view ClassName = "StandInEffectSystem";
    std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                engine::Quaternion rotation) override;
    std::shared_ptr<IEffectHandler> SpawnAtObject(std::string_view path, const engine::Node& at) override;
    // Stable addresses: handlers point into it.
    std::vector<std::unique_ptr<SpawnedEffect>> spawned;
    std::vector<std::shared_ptr<IEffectHandler>> handlers;
};

class StandInEquipmentSystem : public GameSystem, public IEquipmentSystem {
public:
    static constexpr std::string_view ClassName = "StandInEquipmentSystem";
    int GetSlotCount() const override { return slotCount; }
    int slotCount = 3;
};

// Rows of `width` cells; the landing point is the configured one.
class StandInGraph : public GameSystem, public IBattlefieldGraph {
public:
    static constexpr std::string_view ClassName = "StandInGraph";
    bool IsSameRow(int a, int b) const override { return a >= 0 && b >= 0 && a / width == b / width; }
    engine::Vector3 GetNodePositionChecked(int, bool) const override { return landing; }
    int width = 8;
    engine::Vector3 landing{-999.0f, -999.0f, -999.0f};
};

class StandInCell : public IGridCell {
public:
    explicit StandInCell(bool enemy) : enemy_(enemy) {}
    bool IsEnemyBoardSlot() const override { return enemy_; }

private:
    bool enemy_;
};

class StandInWorld : public EntityManager, public IBattleWorld {
public:
    BattleWorld* AsBattleWorld() override { return nullptr; }
    MessageDispatcher& GetDispatcher() override { return dispatcher; }
    ISystemContainer* GetContext() const override { return context; }
    const RoleList& GetPlayerRoles() const override { return playerRoles; }
    const RoleList& GetMonsterRoles() const override { return monsterRoles; }
    std::weak_ptr<IPathBoard> GetPathBoard() const override { return {}; }
    std::weak_ptr<IPathRequestQueue> GetPathRequestQueue() const override { return {}; }

    RoleList playerRoles;
    RoleList monsterRoles;
    ISystemContainer* context = nullptr;
    MessageDispatcher dispatcher{*this};
};

struct Popup {
    HudItemKind kind;
    std::string text;
};

// ---------------------------------------------------------------- fixture

class RoleFixture : public ::testing::Test {
protected:
    RoleFixture();
    ~RoleFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Rows added before the first role is made.
    void AddRoleRow(const RoleRowBuilder& spec) { roleRows_.push_back(RoleRow(spec)); }
    // The enemy rows "Foe_1" to "Foe_3" (key "Foe"), as the waves spawn them.
    void AddFoeRows() {
        for (int star = 1; star <= 3; ++star) {
            RoleRowBuilder foe;
            foe.id = "Foe_" + std::to_string(star);
            foe.className = "Foe";
            foe.star = star;
            AddRoleRow(foe);
        }
    }
    void AddSkillRow(const std::string& row) { skillRows_.push_back(row); }
    void AddBuffRow(const std::string& row) { buffRows_.push_back(row); }
    void AddEquipmentRow(const std::string& row) { equipmentRows_.push_back(row); }
    void AddUpgradeRow(const std::string& row) { upgradeRows_.push_back(row); }
    // Replaces the default row of that damage type.
    void SetDamageTypeRow(const std::string& name, const std::string& row) { damageRows_[name] = row; }

    // A role of the row id (added with AddRoleRow, or the default "Hero").
    std::shared_ptr<RoleEntity> MakeRole(const std::string& rowId = "Hero", int level = 1);
    // A role spawned into the stand-in world for the camp, at the position, and put in its camp list.
    std::shared_ptr<RoleEntity> SpawnRole(Camp camp, engine::Vector3 position = {}, const std::string& rowId = "Hero",
                                          int level = 1);
    // Draws of the shared random source, as values in [0, 1).
    void ScriptDraws(const std::vector<float>& values);

    // A hit by `attacker` (may be null) of the amount and type.
    std::shared_ptr<DamageInfo> Hit(const std::shared_ptr<RoleEntity>& attacker, float amount,
                                    DamageType type = DamageType::Physical);

    // The behaviour states found before the test come back after it, whatever a fixture installs.
    ScopedRoleStates roleStates;
    // So is the battle runtime's card maker: the fixture starts with none and leaves the one it found.
    // And the skill and buff classes: the test doubles, and any class a fixture registers, leave with the test.
    ScopedClassFactory<SkillBase> skillClasses{SkillBase::Factory()};
    ScopedClassFactory<BuffBase> buffClasses{BuffBase::Factory()};
    ScopedConfigTables tables;
    LogCapture logs;
    SystemContainer systems;
    // The stand-in systems as the running battle, from SetUp to TearDown.
    std::optional<BattleRuntime::Binding> battle;
    // The sounds the roles play, registered in the stand-in systems; their names go to `sounds`.
    std::shared_ptr<RecordingBattleSounds> battleSounds = std::make_shared<RecordingBattleSounds>();
    StandInWorld world;
    StandInEffectSystem* effects = nullptr;
    StandInEquipmentSystem* equipmentSystem = nullptr;
    StandInViewSource* views = nullptr;
    StandInGraph* graph = nullptr;
    std::vector<Popup> popups;
    // Whether the fixture listens for the pop-up texts (from set-up on, as a fight's HUD does).
    void ListenForPopups(bool listen);
    std::vector<std::pair<std::shared_ptr<RoleEntity>, float>> damageDealt;
    std::vector<std::string> sounds;
    std::vector<std::string> tickLog;

private:
    void CommitTables();
    void OnPopup(HudItemKind kind, LogicTransformLerp* transform, const HudPayload& payload);
    void OnDamageDealt(const std::shared_ptr<RoleEntity>& attacker, float amount);

    std::vector<std::string> roleRows_;
    std::vector<std::string> skillRows_;
    std::vector<std::string> buffRows_;
    std::vector<std::string> equipmentRows_;
    std::vector<std::string> upgradeRows_;
    std::map<std::string, std::string> damageRows_;
    bool committed_ = false;
    std::vector<std::shared_ptr<RoleEntity>> made_;
    // The texts handed out, kept while the test runs.
    std::map<std::string, std::string, std::less<>> texts_;
    bool ownTextRows_ = false;
    std::unique_ptr<ScopedRandom> random_;
};

}  // namespace quillfen::test
