/*
 * Answers a landed basic attack with a second damage record of its own. OnAdd attaches the handler
 * to the attack skill, HandleHit deals the extra strike and OnRemove detaches it. AttackRatio
 * alone decides which levels count, and both OnAdd and HandleHit ask it.
 */
#include "battle/buffs/triggered/WeaponPoison.h"

#include <string>

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "config/BuffCfg.h"
#include "engine/core/Log.h"

namespace quillfen {

void WeaponPoison::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (!AttackRatio()) {
        engine::Log::Error("Buff", "Buff " + id + " has level " + std::to_string(cfg->level) +
                                       "; WeaponPoison needs 1, 2 or 3 and deals nothing extra");
    }
    // Attached even for a bad level; HandleHit then stops at the missing ratio.
    if (role) hitHandler.Attach(*role, DamageHook::Callback(this, &WeaponPoison::OnAfterHit));
}

void WeaponPoison::OnRemove(bool /*replaced*/) {
    hitHandler.Detach();
}

std::optional<float> WeaponPoison::AttackRatio() const {
    // Level 2 gives index 1 and so 0.1. Level 0 gives -1 and level 4 gives 3, and both return
    // none.
    const int index = cfg->level - 1;
    if (index < 0 || index >= static_cast<int>(attackRatios.size())) return std::nullopt;
    return attackRatios[static_cast<std::size_t>(index)];
}

void WeaponPoison::HandleHit(const std::shared_ptr<DamageInfo>& hit) {
    if (!hit || hit->isDodged || hit->targetDead) return;
    const std::shared_ptr<RoleEntity> target = hit->GetTarget();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    const std::optional<float> ratio = AttackRatio();
    if (!target || !role || !ratio) return;
    BuffHandlerGuard::Run(*this, "poison strike", [&] {
        // A separate record leaves the hit's own untouched. At level 3 an Attack of 200 adds 200 x
        // 0.15 = 30.
        auto poison = std::make_shared<DamageInfo>(role);
        // Attack alone: neither AttackPerc nor the bonus of the damage type scales it.
        poison->amount = role->GetPropertyValue(PropertyId::Attack) * *ratio;
        poison->damageType = static_cast<DamageType>(cfg->damageType);
        target->TakeDamage(poison);
    });
}

}  // namespace quillfen
