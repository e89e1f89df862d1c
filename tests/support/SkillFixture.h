// The skill fixture: the role fixture plus what skills need of a running
// battle: the real projectile and effect systems over the fx fakes (pool,
// loader, view links), an effect system that also records every spawn the
// role layer asks for, role views that record their animator floats (with a
// real sphere body when a test class asks for one), no behaviour states but a
// dead state that clears the role's abilities and switches its body off as the
// real one does (the role fixture puts the states it found back after the
// test), the skill classes registered, one 33 ms logic step, animation events
// raised by name and raw scripted draws of the shared random source. The
// projectile sweep reads an empty role list, or the stand-in world's two lists
// (the roles themselves, as the battle world hands them) when asked.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/fx/IBattleRoles.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/RoleStates.h"
#include "core/SingletonState.h"
#include "support/FxFakes.h"
#include "support/RoleFixture.h"

namespace quillfen::test {

struct EffectSpawn {
    std::string path;
    engine::Vector3 position;
};

// The battle's effect system; every role-layer spawn is recorded.
class RecordingEffectSystem : public EffectSystem {
public:
    static constexpr std::string_view ClassName = "RecordingEffectSystem";
    std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                engine::Quaternion rotation) override;
    std::vector<EffectSpawn> spawns;
};

struct AnimatorLog {
    std::vector<std::pair<std::string, float>> floats;
};

class SkillView : public StandInView {
public:
    // A body radius of 0 keeps the stand-in's shape; above 0, a sphere of it (1000 per unit).
    SkillView(ViewLog& log, AnimatorLog& animator, std::int32_t bodyRadius)
        : StandInView(log, 1, true), animator_(&animator), bodyRadius_(bodyRadius) {}
    void SetAnimatorFloat(std::string_view name, float value) override {
        animator_->floats.emplace_back(std::string(name), value);
    }
    std::shared_ptr<VCollisionShape> CreateShape() override;

private:
    AnimatorLog* animator_;
    std::int32_t bodyRadius_;
};

// The battle's pool registry with stand-in role views.
class SkillViewSource : public BattlePoolRegistry {
public:
    static constexpr std::string_view ClassName = "SkillViewSource";
    using BattlePoolRegistry::BattlePoolRegistry;
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity&) override {
        ++log.created;
        return std::make_unique<SkillView>(log, animator, bodyRadius);
    }
    ViewLog log;
    AnimatorLog animator;
    std::int32_t bodyRadius = 0;
};

// The stand-in world's lists as the projectile sweep reads them.
class WorldListRoles : public IBattleRoles {
public:
    explicit WorldListRoles(const StandInWorld& world) : world_(&world) {}
    std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const override;
    std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const override;

private:
    const StandInWorld* world_;
};

// Clears the abilities and switches the body off on entry, as the role's real dead state does.
class ClearingDeadState : public SingletonState<RoleEntity, ClearingDeadState> {
public:
    void Enter(RoleEntity& role) override;
};

class SkillFixture : public RoleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One 33 ms logic step: every role of both lists, then the fx systems.
    void Step(int steps = 1);
    // Steps until no projectile is in flight (at most `limit` steps); the steps taken.
    int StepUntilLanded(int limit = 200);
    // Raises the animation event on the role, as its animation-event relay does.
    void Raise(const std::shared_ptr<RoleEntity>& role, const std::string& name) { role->OnAnimEvent(name); }
    // Raw draws of the shared random source, replacing any script before.
    void ScriptRaw(std::vector<std::uint32_t> draws);
    // A raw draw making Range(min, max) of floats give min + t x (max - min).
    static std::uint32_t ForRange(float t) { return static_cast<std::uint32_t>(t * 8388607.0f); }
    // A raw draw making Value() give about v (a roll of the hit check).
    static std::uint32_t ForValue(float v) { return engine::ScriptedRandom::ForValue(v); }
    // A raw draw making Range(a, b) of integers give a + offset.
    static std::uint32_t ForIndex(std::uint32_t offset) { return engine::ScriptedRandom::ForIntOffset(offset); }
    // A template of the resource path, so that the pools can make views of it.
    engine::Node* AddPrefab(const std::string& path) { return loader->Add(path); }
    // The same with a collision description of a sphere of that radius (1000 per unit) on a child.
    void AddShotPrefab(const std::string& path, std::int32_t radius);
    // The projectile system's motions of the kind that are not done yet.
    template <class Motion>
    std::vector<std::shared_ptr<Motion>> Unfinished() const {
        std::vector<std::shared_ptr<Motion>> out;
        for (const auto& motion : projectiles->Motions()) {
            auto typed = std::dynamic_pointer_cast<Motion>(motion);
            if (typed && !typed->IsDone()) out.push_back(typed);
        }
        return out;
    }
    // Homing and arc motions still flying, and straight ones not yet finished.
    std::vector<std::shared_ptr<RangeProjectileMotion>> Flying() const { return Unfinished<RangeProjectileMotion>(); }
    std::vector<std::shared_ptr<StraightColliderProjectileMotion>> Straight() const {
        return Unfinished<StraightColliderProjectileMotion>();
    }
    // The role's basic attack or special skill as T.
    template <class T>
    T* AttackOf(const std::shared_ptr<RoleEntity>& role) {
        return dynamic_cast<T*>(role->GetAbilities().GetAttackSkill().get());
    }
    template <class T>
    T* SpecialOf(const std::shared_ptr<RoleEntity>& role) {
        return dynamic_cast<T*>(role->GetAbilities().GetActiveSkill().get());
    }
    float Health(const std::shared_ptr<RoleEntity>& role) const { return role->GetCurrentValue(PropertyId::Health); }
    float Power(const std::shared_ptr<RoleEntity>& role) const { return role->GetCurrentValue(PropertyId::Power); }
    void SetPower(const std::shared_ptr<RoleEntity>& role, float value);
    void SetHealth(const std::shared_ptr<RoleEntity>& role, float value);
    // Casts the role's special skill (Power filled first) and raises its attack point.
    void CastSpecial(const std::shared_ptr<RoleEntity>& role);
    // Effects the role layer spawned at that path.
    int SpawnCount(const std::string& path) const;
    int SoundCount(const std::string& name) const;

    // Set by a test class before SetUp: the roles' bodies are spheres of this
    // radius (1000 per unit; 0 keeps the stand-in's shape), and the projectile
    // sweep reads the stand-in world's lists instead of an empty list.
    std::int32_t bodyRadius = 0;
    bool sweepWorldLists = false;

    SystemContainer skillSystems;
    // The skills' systems as the running battle, with the fixture's logic clock.
    std::optional<BattleRuntime::Binding> skillBinding;
    RecordingEffectSystem* fxEffects = nullptr;
    ProjectileSystem* projectiles = nullptr;
    SkillViewSource* skillViews = nullptr;
    std::shared_ptr<FakeObjectPool> pool = std::make_shared<FakeObjectPool>();
    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::shared_ptr<FakeLogicViews> logicViews = std::make_shared<FakeLogicViews>();
    std::shared_ptr<FakeBattleRoles> collisionRoles = std::make_shared<FakeBattleRoles>();
    std::shared_ptr<WorldListRoles> worldRoles = std::make_shared<WorldListRoles>(world);

private:
    std::unique_ptr<ScopedRandom> raw_;
    int frame_ = 0;
};

}  // namespace quillfen::test
