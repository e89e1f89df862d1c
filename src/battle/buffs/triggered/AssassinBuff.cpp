#include "battle/buffs/triggered/AssassinBuff.h"


#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void AssassinBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    PropertyChange::OnAdd(role);
    if (role) hitHandler.Attach(*role, DamageHook::Callback(this, &AssassinBuff::OnAfterHit));
}

void AssassinBuff::OnRemove(bool replaced) {
    PropertyChange::OnRemove(replaced);
    hitHandler.Detach();
}

void AssassinBuff::HandleHit(const std::shared_ptr<DamageInfo>& hit) {
    // The target is set only when the hit's damage was applied: dodges and hits on the dead stop here.
    const std::shared_ptr<RoleEntity> target = hit ? hit->GetTarget() : nullptr;
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!target || target->IsDead() || !role) return;
    if (GetLevel() >= StripFromLevel) target->GetProperties().SubtractValue(PropertyId::Armor, ArmorStripped);
    if (target->GetPropertyValue(PropertyId::Armor) - role->GetPropertyValue(PropertyId::Ignore) > 0.0f) return;
    BuffHandlerGuard::Run(*this, "assassin strike", [&] {
        // No Ignore on it: the full physical defence applies.
        auto strike = std::make_shared<DamageInfo>(role);
        strike->amount = target->GetPropertyValue(PropertyId::Health) * HealthShare;
        target->TakeDamage(strike);
    });
}

}  // namespace quillfen
