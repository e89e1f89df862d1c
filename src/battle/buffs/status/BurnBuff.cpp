#include "battle/buffs/status/BurnBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/buffs/status/IDotModifiers.h"
#include "battle/buffs/status/StatusDamage.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Log.h"

namespace quillfen {

void BurnBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Frozen));
    if (BuffBase* slow = ElementStatus::FindLive(*role, ElementStatus::Slow)) {
        ElementStatus::Spread(role, *slow, {SpreadEffectPath, SpreadSound, ClassName, SpreadBuffId});
    }
    tickElapsed_.Restart();
}

void BurnBuff::Tick(int ms) {
    // A burning that runs out in this step still deals the tick of this step.
    BuffBase::Tick(ms);
    if (tickElapsed_.Advance(ms)) DealTickDamage();
}

void BurnBuff::DealTickDamage() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    float firstModifier = 0.0f;
    if (const IDotModifiers* modifiers = BattleRuntime::GetSystem<IDotModifiers>(IDotModifiers::SystemKey)) {
        firstModifier = modifiers->GetFirstModifier();
    } else if (!warnedNoModifiers_) {
        warnedNoModifiers_ = true;
        engine::Log::Warning("Buff", "No damage-over-time modifier system in this battle; burning deals 0");
    }
    auto hit = std::make_shared<DamageInfo>(nullptr);
    hit->amount = firstModifier * healthShare;
    hit->damageType = DamageType::Fire;
    hit->suppressHitBuff = true;
    StatusDamage::Deal(*role, hit, id);
}

}  // namespace quillfen
