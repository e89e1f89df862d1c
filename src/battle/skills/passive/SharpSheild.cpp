/*
 * Listens to the owner's onDamaged and answers a hit that has an attacker with a share of its
 * amount, sent through the attacker's own TakeDamage.
 */
#include "battle/skills/passive/SharpSheild.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"

namespace quillfen {

void SharpSheild::Activate() {
    PassiveSkill::Activate();
    // Kept in a member so that Deactivate hands Remove the very callback added here; while it is
    // empty, Deactivate has nothing to take off.
    damagedCallback = DamageHook::Callback(this, &SharpSheild::OnDamaged);
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) owner->onDamaged.Add(damagedCallback);
}

void SharpSheild::Deactivate() {
    PassiveSkill::Deactivate();
    if (!damagedCallback) return;
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) owner->onDamaged.Remove(damagedCallback);
}

void SharpSheild::Reflect(const std::shared_ptr<DamageInfo>& info) {
    if (!info) return;
    const std::shared_ptr<RoleEntity> attacker = info->GetAttacker();
    if (!attacker) return;
    Guarded("SharpSheild reflection", [&] {
        auto reflected = std::make_shared<DamageInfo>(GetOwner());
        // A taken amount of 40 with parameter 0 at 0.25 sends back 10. The incoming record is only
        // read; the answer travels in a new one.
        reflected->amount = info->amount * SkillParams::Float(*this, 0);
        // The attacker's own thorns must not send it back again.
        reflected->suppressDamagedCallback = true;
        attacker->TakeDamage(reflected);
    });
}

}  // namespace quillfen
