/*
 * Gives skill tests a running battle without the game's scene: real effect and projectile systems
 * over fake pools and views, driven by a fixed 33 ms step. Setup layers its own container over the
 * role fixture's and binds it as the current battle, and each step moves that binding's frame
 * count. The two options a derived class sets, body radius and sweep lists, are read once during
 * setup, so changing them later has no effect on the systems already built. Scripted draws and the
 * binding are dropped before the role fixture tears down.
 */
#include "support/SkillFixture.h"

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/RegisterSkillClasses.h"

namespace quillfen::test {

// Records first and then passes the call on, so a spawn counts whatever the base system returns.
// The path is copied because a view does not own its characters.
std::shared_ptr<IEffectHandler> RecordingEffectSystem::SpawnEffect(std::string_view path, engine::Vector3 position,
                                                                   engine::Quaternion rotation) {
    spawns.push_back({std::string(path), position});
    return EffectSystem::SpawnEffect(path, position, rotation);
}

std::shared_ptr<VCollisionShape> SkillView::CreateShape() {
    if (bodyRadius_ <= 0) return StandInView::CreateShape();
    auto sphere = std::make_shared<VCollisionSphere>();
    sphere->SetRadius(bodyRadius_);
    return sphere;
}

// Converts the role pointers to the collision interface in a fresh vector. The sweep sees the list
// as it is at the call, not a copy from setup.
std::vector<std::shared_ptr<ICollisionRole>> WorldListRoles::GetPlayerRoles() const {
    return {world_->playerRoles.begin(), world_->playerRoles.end()};
}

std::vector<std::shared_ptr<ICollisionRole>> WorldListRoles::GetMonsterRoles() const {
    return {world_->monsterRoles.begin(), world_->monsterRoles.end()};
}

// The body stays attached but disabled, so code that still holds the shape finds a valid object.
void ClearingDeadState::Enter(RoleEntity& role) {
    role.GetAbilities().Clear();
    if (VCollisionShape* body = role.GetCollisionShape()) body->enable = false;
}

void SkillFixture::SetUp() {
    RoleFixture::SetUp();
    RegisterSkillClasses();
    // Has to follow the role fixture's setup, which first notes the states to put back. The three
    // null states leave the roles without behaviour of their own, so what happens comes from the
    // skills under test.
    ScopedRoleStates::Set(nullptr, nullptr, nullptr, &ClearingDeadState::Instance());

    // The role fixture's own container has a stand-in effect system that the
    // projectile system cannot use; the skills run on this one.
    fxEffects = &skillSystems.Register<RecordingEffectSystem>(std::make_shared<RecordingEffectSystem>(),
                                                              EffectSystem::ClassName);
    projectiles = &skillSystems.Register<ProjectileSystem>();
    skillViews = &skillSystems.Register<SkillViewSource>(std::make_shared<SkillViewSource>(pool, loader),
                                                         BattlePoolRegistry::ClassName);
    // The source hands this value to each view it creates, so it must be set before the first role
    // is spawned.
    skillViews->bodyRadius = bodyRadius;
    equipmentSystem = &skillSystems.Register<StandInEquipmentSystem>(std::make_shared<StandInEquipmentSystem>(),
                                                                     IEquipmentSystem::SystemKey);
    graph = &skillSystems.Register<StandInGraph>(std::make_shared<StandInGraph>(), IBattlefieldGraph::SystemKey);
    projectiles->SetLogicViews(logicViews);
    if (sweepWorldLists) {
        projectiles->SetBattleRoles(worldRoles);
    } else {
        projectiles->SetBattleRoles(collisionRoles);
    }
    fxEffects->Init();
    projectiles->Init();
    skillSystems.Register<IBattleSounds>(battleSounds);
    // World and binding must name the same container; otherwise roles asking the world and code
    // asking the runtime would reach different systems.
    world.context = &skillSystems;
    skillBinding.emplace(skillSystems);
    AddPrefab("Prefab/VFX/Hit");
}

// Undoes setup in reverse: the script and binding made here go before the role fixture drops what
// lies beneath them.
void SkillFixture::TearDown() {
    raw_.reset();
    skillBinding.reset();
    RoleFixture::TearDown();
}

void SkillFixture::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        skillBinding->logicFrameCount = ++frame_;
        // The loops run over copies that also hold the roles, so a tick may remove a role from the
        // world without ending its life mid-loop. A role added during a step is first ticked in
        // the next one.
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

// The return value is the number of steps run. Reaching the limit marks the test as failed but
// does not throw, so the caller goes on with `limit` as the result.
int SkillFixture::StepUntilLanded(int limit) {
    for (int steps = 0; steps < limit; ++steps) {
        if (Flying().empty() && Straight().empty()) return steps;
        Step();
    }
    ADD_FAILURE() << "projectiles still flying after " << limit << " steps";
    return limit;
}

void SkillFixture::ScriptRaw(std::vector<std::uint32_t> draws) {
    raw_.reset();
    raw_ = std::make_unique<ScopedRandom>(std::make_unique<engine::ScriptedRandom>(std::move(draws)));
}

// The collider sits on a child node, and a sphere reads its radius from the first size component;
// the other two stay 0.
void SkillFixture::AddShotPrefab(const std::string& path, std::int32_t radius) {
    engine::Node* root = AddPrefab(path);
    auto* description = root->CreateChild("Collider")->AddComponent<SCollisionComponent>();
    description->shapeType = ShapeKind::Sphere;
    description->Size = VInt3(radius, 0, 0);
}

// Goes through the sheet's subtract and add instead of writing the value, so the sheet's own
// limits apply. The large subtraction is meant to empty any health a test role has.
void SkillFixture::SetHealth(const std::shared_ptr<RoleEntity>& role, float value) {
    RoleProperties& sheet = role->GetProperties();
    sheet.SubtractCurrentValue(PropertyId::Health, 1.0e9f);
    sheet.AddCurrentValue(PropertyId::Health, value);
}

void SkillFixture::CastSpecial(const std::shared_ptr<RoleEntity>& role) {
    // Filled on each call, so repeated casts in one test do not depend on Power left over from the
    // last.
    SetPower(role, 100.0f);
    role->TryCastSpecial();
    Raise(role, "AttackPoint");
}

int SkillFixture::SoundCount(const std::string& name) const {
    int count = 0;
    for (const std::string& sound : sounds) count += sound == name ? 1 : 0;
    return count;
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
