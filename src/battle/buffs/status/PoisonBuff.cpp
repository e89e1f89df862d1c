#include "battle/buffs/status/PoisonBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/buffs/status/IDotModifiers.h"
#include "battle/buffs/status/StatusDamage.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Log.h"

namespace quillfen {

void PoisonBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (BuffBase* benumb = ElementStatus::FindLive(*role, ElementStatus::Benumb)) {
        ElementStatus::Stun(role);
        benumb->Remove(false);
    }
    if (BuffBase* slow = ElementStatus::FindLive(*role, ElementStatus::Slow)) {
        ElementStatus::Spread(role, *slow, {SpreadEffectPath, SpreadSound, ClassName, SpreadBuffId});
    }
    tickElapsed_.Restart();
}

void PoisonBuff::Tick(int ms) {
    // A poison that runs out in this step still deals the tick of this step.
    BuffBase::Tick(ms);
    if (tickElapsed_.Advance(ms)) DealTickDamage();
}

void PoisonBuff::DealTickDamage() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    float firstModifier = 0.0f;
    float secondModifier = 0.0f;
    if (const IDotModifiers* modifiers = BattleRuntime::GetSystem<IDotModifiers>(IDotModifiers::SystemKey)) {
        firstModifier = modifiers->GetFirstModifier();
        secondModifier = modifiers->GetSecondModifier();
    } else if (!warnedNoModifiers_) {
        warnedNoModifiers_ = true;
        engine::Log::Warning("Buff", "No damage-over-time modifier system in this battle; poison deals 0");
    }
    auto hit = std::make_shared<DamageInfo>(nullptr);
    // Each share first, then the sum, in single precision.
    const float healthPart = firstModifier * healthShare;
    const float attackPart = secondModifier * attackShare;
    hit->amount = healthPart + attackPart;
    hit->damageType = DamageType::Poison;
    hit->suppressHitBuff = true;
    StatusDamage::Deal(*role, hit, id);
}

}  // namespace quillfen
