// The skill fixture: the role fixture plus what skills need of a running
// battle: the real projectile and effect systems over the fx fakes (pool,
// loader, view links), an effect system that also records every spawn the
// role layer asks for, role views that record their animator floats, no
// behaviour states but a dead state that clears the role's abilities as the
// real one does (the role fixture puts the states it found back after the
// test), the skill classes registered, one 33 ms logic step, animation events raised by name
// and raw scripted draws of the shared random source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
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
    SkillView(ViewLog& log, AnimatorLog& animator) : StandInView(log, 1, true), animator_(&animator) {}
    void SetAnimatorFloat(std::string_view name, float value) override {
        animator_->floats.emplace_back(std::string(name), value);
    }

private:
    AnimatorLog* animator_;
};

// The battle's pool registry with stand-in role views.
class SkillViewSource : public BattlePoolRegistry {
public:
    static constexpr std::string_view ClassName = "SkillViewSource";
    using BattlePoolRegistry::BattlePoolRegistry;
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity&) override {
        ++log.created;
        return std::make_unique<SkillView>(log, animator);
    }
    ViewLog log;
    AnimatorLog animator;
};

// Clears the abilities on entry, as the role's real dead state does.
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
    // A template of the resource path, so that the pools can make views of it.
    void AddPrefab(const std::string& path) { loader->Add(path); }
    // Motions of the projectile system that are still flying.
    std::vector<std::shared_ptr<RangeProjectileMotion>> Flying() const;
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
    // Effects the role layer spawned at that path.
    int SpawnCount(const std::string& path) const;

    SystemContainer skillSystems;
    RecordingEffectSystem* fxEffects = nullptr;
    ProjectileSystem* projectiles = nullptr;
    SkillViewSource* skillViews = nullptr;
    std::shared_ptr<FakeObjectPool> pool = std::make_shared<FakeObjectPool>();
    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::shared_ptr<FakeLogicViews> logicViews = std::make_shared<FakeLogicViews>();
    std::shared_ptr<FakeBattleRoles> collisionRoles = std::make_shared<FakeBattleRoles>();

private:
    std::unique_ptr<ScopedRandom> raw_;
    int frame_ = 0;
};

}  // namespace quillfen::test
