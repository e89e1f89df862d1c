/*
 * Puts roles into a battle world and scripts the random draws made there. SetUp points the static
 * buff log at this fixture and installs an empty script; Join adds roles that StepWorld ticks and
 * TearDown removes. Call ScriptPicks before the cast whose draws it should decide.
 */
#include "support/SupportSkillFixture.h"

#include "battle/role/RoleProperties.h"

namespace quillfen::test {

void OrderedBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (addLog) addLog->push_back(role.get());
}

void SupportSkillFixture::SetUp() {
    SkillFixture::SetUp();
    if (!BuffBase::Factory().IsRegistered(OrderedBuff::ClassName)) BuffBase::Factory().Register<OrderedBuff>();
    OrderedBuff::addLog = &buffed;
    battleWorld = &skillSystems.Register<BattleWorld>();
    AddPrefab(std::string(RoleEntity::HealEffectPath));
    // Draws nobody scripted come out as 0 and are still counted.
    ScriptPicks({});
}

void SupportSkillFixture::TearDown() {
    for (const auto& role : joined_) battleWorld->RemoveRole(role);
    joined_.clear();
    // The log pointer is static but aims at a member, so it must not outlast this fixture.
    OrderedBuff::addLog = nullptr;
    scope_.reset();
    script_ = nullptr;
    SkillFixture::TearDown();
}

std::shared_ptr<RoleEntity> SupportSkillFixture::Join(Camp camp, const std::string& rowId, engine::Vector3 position) {
    std::shared_ptr<RoleEntity> role = MakeRole(rowId);
    if (!role) return nullptr;
    battleWorld->SpawnRole(camp, role, position, engine::Quaternion::Identity());
    joined_.push_back(role);
    return role;
}

void SupportSkillFixture::SetHealth(const std::shared_ptr<RoleEntity>& role, float health) {
    role->GetProperties().GetCurrentValues()[PropertyId::Health] = health;
}

void SupportSkillFixture::Kill(const std::shared_ptr<RoleEntity>& role) {
    role->TakeDamage(Hit(nullptr, 1.0e7f));
}

void SupportSkillFixture::StepWorld(int steps) {
    for (int i = 0; i < steps; ++i) {
        for (const auto& role : battleWorld->GetRoles(Camp::Player)) role->Tick(33);
        for (const auto& role : battleWorld->GetRoles(Camp::Monster)) role->Tick(33);
        Step();
    }
}

void SupportSkillFixture::CastSpecial(const std::shared_ptr<RoleEntity>& role) {
    // Full Power and a zero cooldown come first so that neither holds back the cast. The role must
    // have an active skill.
    SetPower(role, 100.0f);
    role->GetAbilities().GetActiveSkill()->SetCooldown(0);
    role->TryCastSpecial();
    Raise(role, "AttackPoint");
}

void SupportSkillFixture::ScriptPicks(std::vector<std::uint32_t> offsets) {
    // The old scope must end before the new one starts; plain assignment would build the new one
    // first and end the old one after it. DrawsTaken counts afresh with each script.
    scope_.reset();
    auto source = std::make_unique<engine::ScriptedRandom>(std::move(offsets));
    script_ = source.get();
    scope_ = std::make_unique<ScopedRandom>(std::move(source));
}

}  // namespace quillfen::test
