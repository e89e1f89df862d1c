/*
 * Drives the damage shared by burning and poison: the add step runs the subclass's reaction, and
 * ticks feed a second counter that triggers one hit built from the subclass's amount and damage
 * type.
 */
#include "battle/buffs/status/DamageOverTimeBuff.h"

#include <string>

#include "battle/buffs/status/IDotModifiers.h"
#include "battle/buffs/status/StatusDamage.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Log.h"

namespace quillfen {

void DamageOverTimeBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    React(role);
    tickElapsed_.Restart();
}

void DamageOverTimeBuff::Tick(int ms) {
    BuffBase::Tick(ms);
    // Steps of 600 ms count 600, then 1200, which deals a tick and carries 200. One 2500 ms step
    // still deals a single tick and leaves 1500.
    if (tickElapsed_.Advance(ms)) DealTickDamage();
}

void DamageOverTimeBuff::DealTickDamage() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    float firstModifier = 0.0f;
    float secondModifier = 0.0f;
    if (const IDotModifiers* modifiers = BattleRuntime::GetOptionalSystem<IDotModifiers>(IDotModifiers::SystemKey)) {
        firstModifier = modifiers->GetFirstModifier();
        secondModifier = modifiers->GetSecondModifier();
    } else if (!warnedNoModifiers_) {
        // Set on the first miss so that later ticks do not log again; the hit still goes out with
        // amount 0.
        warnedNoModifiers_ = true;
        engine::Log::Warning("Buff", "No damage-over-time modifier system in this battle; " +
                                         std::string(StatusName()) + " deals 0");
    }
    auto hit = std::make_shared<DamageInfo>(nullptr);
    hit->amount = TickAmount(firstModifier, secondModifier);
    hit->damageType = TickDamageType();
    hit->suppressHitBuff = true;
    StatusDamage::Deal(*role, hit, id);
}

}  // namespace quillfen
