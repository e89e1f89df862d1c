/*
 * Ties a modifier and a hit handler to the holder for the buff's life, and turns each reported hit
 * into a new damage record with the holder as attacker. The modifier is optional: a buff without
 * one still reflects. Adding and removing must mirror each other, apart from the one-time Health.
 */
#include "battle/buffs/triggered/GuardBuff.h"


#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

namespace {

// Add and Remove both get their callback from here, so the one taken off is built from the same
// object and method as the one put on.
DamageHook::Callback HitHandler(GuardBuff* guard) {
    return DamageHook::Callback(guard, &GuardBuff::OnHit);
}

}  // namespace

void GuardBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (!role) return;
    if (propertyData) {
        RoleProperties& sheet = role->GetProperties();
        sheet.AddValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
        // Whatever the modifier raises, the holder gains that much Health once, and keeps it.
        sheet.AddCurrentValue(PropertyId::Health, propertyData->value);
    }
    role->onHit.Add(HitHandler(this));
}

// Runs in full on a replacement as well: the handler is bound to this very object, and one left
// behind would go on calling a buff that has ended.
void GuardBuff::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    if (propertyData) {
        role->GetProperties().SubtractValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
    }
    role->onHit.Remove(HitHandler(this));
}

void GuardBuff::HandleHit(const std::shared_ptr<DamageInfo>& hit) {
    if (!hit) return;
    const std::shared_ptr<RoleEntity> attacker = hit->GetAttacker();
    const std::shared_ptr<RoleEntity> holder = GetOwner();
    if (!attacker || !holder) return;
    BuffHandlerGuard::Run(*this, "reflection", [&] {
        auto reflected = std::make_shared<DamageInfo>(holder);
        // Read afresh at each hit, so changes to the holder's Health property count at once: at
        // 1200 the attacker is struck for 36.
        reflected->amount = ReflectRatio * holder->GetPropertyValue(PropertyId::Health);
        // Neither the attacker's guards nor its thorns answer a reflection.
        reflected->suppressHitCallback = true;
        reflected->suppressDamagedCallback = true;
        attacker->TakeDamage(reflected);
    });
}

}  // namespace quillfen
