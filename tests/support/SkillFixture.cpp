#include "support/SkillFixture.h"

#include "battle/role/RoleProperties.h"
#include "battle/skills/RegisterSkillClasses.h"

namespace quillfen::test {

std::shared_ptr<IEffectHandler> RecordingEffectSystem::SpawnEffect(std::string_view path, engine::Vector3 position,
                                                                   engine::Quaternion rotation) {
    spawns.push_back({std::string(path), position});
    return EffectSystem::SpawnEffect(path, position, rotation);
}

void ClearingDeadState::Enter(RoleEntity& role) {
    role.GetAbilities().Clear();
}

void SkillFixture::SetUp() {
    RoleFixture::SetUp();
    RegisterSkillClasses();
    ScopedRoleStates::Set(nullptr, nullptr, nullptr, &ClearingDeadState::Instance());

    // The role fixture's own container has a stand-in effect system that the
    // projectile system cannot use; the skills run on this one.
    fxEffects = &skillSystems.Register<RecordingEffectSystem>(std::make_shared<RecordingEffectSystem>(),
                                                              EffectSystem::ClassName);
    projectiles = &skillSystems.Register<ProjectileSystem>();
    skillViews = &skillSystems.Register<SkillViewSource>(std::make_shared<SkillViewSource>(pool, loader),
                                                         BattlePoolRegistry::ClassName);
    equipmentSystem = &skillSystems.Register<StandInEquipmentSystem>(std::make_shared<StandInEquipmentSystem>(),
                                                                     IEquipmentSystem::SystemKey);
    graph = &skillSystems.Register<StandInGraph>(std::make_shared<StandInGraph>(), IBattlefieldGraph::SystemKey);
    projectiles->SetLogicViews(logicViews);
    projectiles->SetBattleRoles(collisionRoles);
    fxEffects->Init();
    projectiles->Init();
    world.context = &skillSystems;
    BattleRuntime::SetSystems(&skillSystems);
    AddPrefab("Prefab/VFX/Hit");
}

void SkillFixture::TearDown() {
    raw_.reset();
    RoleFixture::TearDown();
}

void SkillFixture::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        BattleRuntime::SetLogicFrameCount(++frame_);
        const StandInWorld::RoleList players = world.playerRoles;
        const StandInWorld::RoleList monsters = world.monsterRoles;
        for (const auto& role : players) role->Tick(33);
        for (const auto& role : monsters) role->Tick(33);
        fxEffects->LogicTick(33);
        projectiles->LogicTick(33);
        fxEffects->LateLogicTick();
        projectiles->LateLogicTick();
    }
}

int SkillFixture::StepUntilLanded(int limit) {
    for (int steps = 0; steps < limit; ++steps) {
        if (Flying().empty()) return steps;
        Step();
    }
    ADD_FAILURE() << "projectiles still flying after " << limit << " steps";
    return limit;
}

void SkillFixture::ScriptRaw(std::vector<std::uint32_t> draws) {
    raw_.reset();
    raw_ = std::make_unique<ScopedRandom>(std::make_unique<engine::ScriptedRandom>(std::move(draws)));
}

std::vector<std::shared_ptr<RangeProjectileMotion>> SkillFixture::Flying() const {
    std::vector<std::shared_ptr<RangeProjectileMotion>> flying;
    for (const auto& motion : projectiles->Motions()) {
        auto range = std::dynamic_pointer_cast<RangeProjectileMotion>(motion);
        if (range && !range->IsDone()) flying.push_back(range);
    }
    return flying;
}

void SkillFixture::SetPower(const std::shared_ptr<RoleEntity>& role, float value) {
    RoleProperties& sheet = role->GetProperties();
    sheet.SubtractCurrentValue(PropertyId::Power, 1000.0f);
    sheet.AddCurrentValue(PropertyId::Power, value);
}

int SkillFixture::SpawnCount(const std::string& path) const {
    int count = 0;
    for (const EffectSpawn& spawn : fxEffects->spawns) count += spawn.path == path ? 1 : 0;
    return count;
}

}  // namespace quillfen::test
