#include "support/ShotSkillFixture.h"

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/RegisterSkillClasses.h"

namespace quillfen::test {

// Lengths here are whole numbers at 1000 per unit, so 400 is a sphere of 0.4 units. Each call
// makes a new shape, so no two roles share a body.
std::shared_ptr<VCollisionShape> ShotRoleView::CreateShape() {
    auto sphere = std::make_shared<VCollisionSphere>();
    sphere->SetRadius(400);
    return sphere;
}

// The vector is built anew on each call and shares ownership of the roles, so a caller can walk it
// while the world's own list changes.
std::vector<std::shared_ptr<ICollisionRole>> ShotWorldRoles::GetPlayerRoles() const {
    return {world_->playerRoles.begin(), world_->playerRoles.end()};
}

std::vector<std::shared_ptr<ICollisionRole>> ShotWorldRoles::GetMonsterRoles() const {
    return {world_->monsterRoles.begin(), world_->monsterRoles.end()};
}

// With the abilities gone a dead role casts nothing more. The body is disabled rather than
// removed, and a role without one is accepted.
void ShotDeadState::Enter(RoleEntity& role) {
    role.GetAbilities().Clear();
    if (VCollisionShape* body = role.GetCollisionShape()) body->enable = false;
}

void ShotSkillFixture::SetUp() {
    RoleFixture::SetUp();
    RegisterSkillClasses();
    // Saved before the assignments below overwrite them; the slot order must match the one
    // TearDown reads.
    previousStates_[0] = RoleStates::global;
    previousStates_[1] = RoleStates::standby;
    previousStates_[2] = RoleStates::battleStart;
    previousStates_[3] = RoleStates::dead;
    RoleStates::global = nullptr;
    RoleStates::standby = nullptr;
    RoleStates::battleStart = nullptr;
    RoleStates::dead = &ShotDeadState::Instance();

    // Registered under the base class's name, so whoever looks up the effect system by that name
    // gets the recorder.
    fxEffects = &shotSystems.Register<RecordingEffectSystem>(std::make_shared<RecordingEffectSystem>(),
                                                             EffectSystem::ClassName);
    projectiles = &shotSystems.Register<ProjectileSystem>();
    shotViews = &shotSystems.Register<ShotViewSource>(std::make_shared<ShotViewSource>(pool, loader),
                                                      BattlePoolRegistry::ClassName);
    equipmentSystem = &shotSystems.Register<StandInEquipmentSystem>(std::make_shared<StandInEquipmentSystem>(),
                                                                    IEquipmentSystem::SystemKey);
    graph = &shotSystems.Register<StandInGraph>(std::make_shared<StandInGraph>(), IBattlefieldGraph::SystemKey);
    projectiles->SetLogicViews(logicViews);
    projectiles->SetBattleRoles(worldRoles);
    fxEffects->Init();
    projectiles->Init();
    // From here the world hands out this container instead of the one the role fixture set up, so
    // roles must be made after this point to start on these systems.
    world.context = &shotSystems;
    BattleRuntime::SetSystems(&shotSystems);
    AddPrefab("Prefab/VFX/Hit");
}

void ShotSkillFixture::TearDown() {
    raw_.reset();
    RoleStates::global = previousStates_[0];
    RoleStates::standby = previousStates_[1];
    RoleStates::battleStart = previousStates_[2];
    RoleStates::dead = previousStates_[3];
    RoleFixture::TearDown();
}

// The frame count is raised before anything ticks, so the first step runs as frame 1. Both late
// ticks wait until effects and projectiles have had their main tick.
void ShotSkillFixture::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        BattleRuntime::SetLogicFrameCount(++frame_);
        // Copies, because a role's tick may change the world's lists, which would break a loop
        // running over them.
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

// Looks before each step, so it returns 0 when nothing is in flight. There is no look after the
// last step: with a limit of 3, a shot must be done after 2 steps to pass.
int ShotSkillFixture::StepUntilLanded(int limit) {
    for (int steps = 0; steps < limit; ++steps) {
        if (Flying().empty() && Straight().empty()) return steps;
        Step();
    }
    ADD_FAILURE() << "projectiles still flying after " << limit << " steps";
    return limit;
}

void ShotSkillFixture::ScriptRaw(std::vector<std::uint32_t> draws) {
    // The old script's scope ends before the new one is built. A plain assignment would build the
    // new one first and destroy the old one after it.
    raw_.reset();
    raw_ = std::make_unique<ScopedRandom>(std::make_unique<engine::ScriptedRandom>(std::move(draws)));
}

void ShotSkillFixture::AddShotPrefab(const std::string& path, std::int32_t radius) {
    engine::Node* root = AddPrefab(path);
    auto* description = root->CreateChild("Collider")->AddComponent<SCollisionComponent>();
    description->shapeType = ShapeKind::Sphere;
    description->Size = VInt3(radius, 0, 0);
}

std::vector<std::shared_ptr<RangeProjectileMotion>> ShotSkillFixture::Flying() const {
    std::vector<std::shared_ptr<RangeProjectileMotion>> flying;
    for (const auto& motion : projectiles->Motions()) {
        auto range = std::dynamic_pointer_cast<RangeProjectileMotion>(motion);
        if (range && !range->IsDone()) flying.push_back(range);
    }
    return flying;
}

std::vector<std::shared_ptr<StraightColliderProjectileMotion>> ShotSkillFixture::Straight() const {
    std::vector<std::shared_ptr<StraightColliderProjectileMotion>> shots;
    for (const auto& motion : projectiles->Motions()) {
        auto straight = std::dynamic_pointer_cast<StraightColliderProjectileMotion>(motion);
        if (straight && !straight->IsDone()) shots.push_back(straight);
    }
    return shots;
}

// Takes off far more than a role is expected to hold, then adds the wanted amount. The result
// equals `value` only while the sheet stops at zero and its maximum is not below `value`.
void ShotSkillFixture::SetPower(const std::shared_ptr<RoleEntity>& role, float value) {
    RoleProperties& sheet = role->GetProperties();
    sheet.SubtractCurrentValue(PropertyId::Power, 1000.0f);
    sheet.AddCurrentValue(PropertyId::Power, value);
}

void ShotSkillFixture::SetHealth(const std::shared_ptr<RoleEntity>& role, float value) {
    RoleProperties& sheet = role->GetProperties();
    sheet.SubtractCurrentValue(PropertyId::Health, 1.0e9f);
    sheet.AddCurrentValue(PropertyId::Health, value);
}

// The attack point is raised by hand straight after the cast, so the skill's effect does not wait
// for an animation or a step.
void ShotSkillFixture::CastSpecial(const std::shared_ptr<RoleEntity>& role) {
    SetPower(role, 100.0f);
    role->TryCastSpecial();
    Raise(role, "AttackPoint");
}

int ShotSkillFixture::SpawnCount(const std::string& path) const {
    int count = 0;
    for (const EffectSpawn& spawn : fxEffects->spawns) count += spawn.path == path ? 1 : 0;
    return count;
}

int ShotSkillFixture::SoundCount(const std::string& name) const {
    int count = 0;
    for (const std::string& sound : sounds) count += sound == name ? 1 : 0;
    return count;
}

}  // namespace quillfen::test
