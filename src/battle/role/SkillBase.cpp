/*
 * Builds skills from their table rows and supplies the helpers that concrete skills share. Create
 * finds the row, has the factory make the class it names and then runs Init, so the row pointer is
 * set before a caller holds the skill; the helpers read it without a check. The owner is locked
 * afresh on each use, and the helpers that need it also handle an owner that has gone. An attack's
 * amount typically passes through ScaleByAttack first and CreateDamageInfo second.
 */
#include "battle/role/SkillBase.h"

#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "config/DamageTypeCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr float SoundCooldownSeconds = 0.2f;

}  // namespace

SkillFactory& SkillBase::Factory() {
    static SkillFactory factory;
    return factory;
}

std::shared_ptr<SkillBase> SkillBase::Create(const std::shared_ptr<RoleEntity>& owner, std::string_view skillId) {
    const SkillCfg* row = ConfigTables::Get<SkillCfg>(skillId);
    if (!row) {
        engine::Log::Error("Skill", "Skill cfg not found with id " + std::string(skillId));
        return nullptr;
    }
    std::shared_ptr<SkillBase> skill = Factory().Make(row->className);
    if (!skill) {
        engine::Log::Error("Skill", "Skill " + row->id + " names the unknown skill class \"" + row->className + "\"");
        return nullptr;
    }
    skill->Init(owner, *row);
    return skill;
}

void SkillBase::Init(const std::shared_ptr<RoleEntity>& ownerRole, const SkillCfg& row) {
    owner = ownerRole;
    // Keeps the row's address, not a copy, so the table row must outlive the skill.
    cfg = &row;
    id = row.id;
    level = row.level - 1;
}

void SkillBase::Tick(int ms) {
    // A tick may overshoot: 10 ms left and a tick of 33 give -23, which still counts as ready and
    // is not lowered further.
    if (cooldownMs >= 1) cooldownMs -= ms;
}

void SkillBase::OnAttackPoint() {
    if (cfg->castEffect != "0") {
        const std::shared_ptr<RoleEntity> role = GetOwner();
        IRoleView* view = role ? role->GetLogicGameObject() : nullptr;
        IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
        // A missing view or effect system skips only the effect; the cast sound below still plays.
        if (view && effects) {
            LogicTransformLerp& transform = view->GetTransform();
            effects->SpawnEffect(cfg->castEffect, transform.GetPosition(), transform.GetRotation());
        }
    }
    PlayCastSound();
}

std::vector<std::string> SkillBase::GetParams() const {
    std::vector<std::string> entries;
    const std::string& text = cfg->params;
    std::size_t start = 0;
    // Ends at the piece after the last separator, so there is at least one entry: "a;;b" gives
    // "a", "" and "b", and an empty text gives one empty entry.
    while (true) {
        const std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            entries.push_back(text.substr(start));
            return entries;
        }
        entries.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

const std::string& SkillBase::GetHitEffectPath() const {
    return cfg->hitEffect;
}

const std::string& SkillBase::GetCastEffectPath() const {
    return cfg->castEffect;
}

float SkillBase::ScaleByAttack(float base, float ratio) const {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return base;
    // With base 10, Attack 100, AttackPerc 0.5 and ratio 0.2 this is 10 + 100 x 1.5 x 0.2 = 40.
    return base +
           role->GetPropertyValue(PropertyId::Attack) * (1.0f + role->GetPropertyValue(PropertyId::AttackPerc)) * ratio;
}

std::shared_ptr<DamageInfo> SkillBase::CreateDamageInfo(float amount) const {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    auto info = std::make_shared<DamageInfo>(role);
    info->damageType = static_cast<DamageType>(cfg->damageType);
    const std::string typeName = DamageTypeName(info->damageType);
    const DamageTypeCfg* typeRow = ConfigTables::Get<DamageTypeCfg>(typeName);
    float bonus = 0.0f;
    if (!typeRow) {
        // The data validator guarantees every type a row; a gap costs the bonus, not the hit.
        engine::Log::Error("Skill", "错误的伤害类型配置配置:" + typeName);
    } else if (role) {
        // The row holds the property as a number that is cast unchecked, so the table must agree
        // with PropertyId.
        bonus = role->GetPropertyValue(static_cast<PropertyId>(typeRow->bonusProperty));
    }
    // The bonus is a fraction: 0.2 turns an amount of 50 into 60, and 0 leaves it as it was.
    info->amount = (bonus + 1.0f) * amount;
    // Without an owner these fields keep the values DamageInfo was constructed with.
    if (role) {
        info->ignore = role->GetPropertyValue(PropertyId::Ignore);
        info->ignorePerc = role->GetPropertyValue(PropertyId::IgnorePerc);
        info->critical = role->GetPropertyValue(PropertyId::Critical);
        info->criticalDamage = role->GetPropertyValue(PropertyId::CriticalDamage);
        info->accuracy = role->GetPropertyValue(PropertyId::Accuracy);
    }
    return info;
}

void SkillBase::PlayCastSound() const {
    if (cfg->castSound != "0") BattleRuntime::PlaySoundWithCooldown(cfg->castSound, SoundCooldownSeconds);
}

void SkillBase::PlayHitSound() const {
    if (cfg->hitSound != "0") BattleRuntime::PlaySoundWithCooldown(cfg->hitSound, SoundCooldownSeconds);
}

}  // namespace quillfen
