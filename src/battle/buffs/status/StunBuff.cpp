#include "battle/buffs/status/StunBuff.h"

#include <algorithm>

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void StunBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    const int givenMs = remainingMs;
    const float factor = std::min(MaxTimeFactor, 1.0f - role->GetPropertyValue(PropertyId::StateRefuse));
    remainingMs = static_cast<int>(factor * static_cast<float>(givenMs));
    if (givenMs >= 1 && remainingMs < 1) {
        // A timed stun cut to nothing would never run out (a time below 1 means
        // "lasting"), so the most resistant roles would be held for good.
        Remove(false);
        return;
    }
    role->GetProperties().isStunned = true;
}

void StunBuff::OnRemove(bool replaced) {
    if (replaced) return;
    if (const std::shared_ptr<RoleEntity> role = GetOwner()) role->GetProperties().isStunned = false;
}

}  // namespace quillfen
