// The fixture of the projectile skills: the role fixture plus a running
// battle's fx side (the real projectile and effect systems over the fx fakes),
// role views whose bodies are real spheres of 0.4 units, the projectile sweep
// reading the stand-in world's two role lists (the roles themselves, as the
// battle world hands them), a dead state that clears the abilities and
// switches the body off as the real one does, the skill classes registered,
// one 33 ms logic step, animation events raised by name and raw scripted
// draws of the shared random source.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/fx/IBattleRoles.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "core/SingletonState.h"
#include "support/FxFakes.h"
#include "support/RoleFixture.h"
#include "support/SkillFixture.h"

namespace quillfen::test {

class ShotRoleView : public StandInView {
public:
    explicit ShotRoleView(ViewLog& log) : StandInView(log, 1, true) {}
    std::shared_ptr<VCollisionShape> CreateShape() override;
};

// The pool registry with stand-in role views.
class ShotViewSource : public BattlePoolRegistry {
public:
    static constexpr std::string_view ClassName = "ShotViewSource";
    using BattlePoolRegistry::BattlePoolRegistry;
    std::unique_ptr<IRoleView> CreateRoleView(RoleEntity&) override { return std::make_unique<ShotRoleView>(log); }
    ViewLog log;
};

// The stand-in world's lists as the projectile sweep reads them.
class ShotWorldRoles : public IBattleRoles {
public:
    explicit ShotWorldRoles(const StandInWorld& world) : world_(&world) {}
    std::vector<std::shared_ptr<ICollisionRole>> GetPlayerRoles() const override;
    std::vector<std::shared_ptr<ICollisionRole>> GetMonsterRoles() const override;

private:
    const StandInWorld* world_;
};

// Clears the abilities and switches the body off, as the role's real dead state does.
class ShotDeadState : public SingletonState<RoleEntity, ShotDeadState> {
public:
    void Enter(RoleEntity& role) override;
};

class ShotSkillFixture : public RoleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One 33 ms logic step: every role of both lists, then the fx systems.
    void Step(int steps = 1);
    // Steps until no projectile is in flight (at most `limit` steps); the steps taken.
    int StepUntilLanded(int limit = 200);
    void Raise(const std::shared_ptr<RoleEntity>& role, const std::string& name) { role->OnAnimEvent(name); }
    // Raw draws of the shared random source, replacing any script before.
    void ScriptRaw(std::vector<std::uint32_t> draws);
    // A raw draw making Range(min, max) of floats give min + t x (max - min).
    static std::uint32_t ForRange(float t) { return static_cast<std::uint32_t>(t * 8388607.0f); }
    // A raw draw making Range(a, b) of integers give a + offset.
    static std::uint32_t ForIndex(std::uint32_t offset) { return engine::ScriptedRandom::ForIntOffset(offset); }
    // A template of the resource path, so that the pools can make views of it.
    engine::Node* AddPrefab(const std::string& path) { return loader->Add(path); }
    // The same with a collision description of a sphere of that radius (1000 per unit) on a child.
    void AddShotPrefab(const std::string& path, std::int32_t radius);
    // Homing motions still flying, and straight ones not yet finished.
    std::vector<std::shared_ptr<RangeProjectileMotion>> Flying() const;
    std::vector<std::shared_ptr<StraightColliderProjectileMotion>> Straight() const;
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

    SystemContainer shotSystems;
    RecordingEffectSystem* fxEffects = nullptr;
    ProjectileSystem* projectiles = nullptr;
    ShotViewSource* shotViews = nullptr;
    std::shared_ptr<FakeObjectPool> pool = std::make_shared<FakeObjectPool>();
    std::shared_ptr<FakeAssetLoader> loader = std::make_shared<FakeAssetLoader>();
    std::shared_ptr<FakeLogicViews> logicViews = std::make_shared<FakeLogicViews>();
    std::shared_ptr<ShotWorldRoles> worldRoles = std::make_shared<ShotWorldRoles>(world);

private:
    std::unique_ptr<ScopedRandom> raw_;
    IState<RoleEntity>* previousStates_[4] = {};
    int frame_ = 0;
};

}  // namespace quillfen::test
