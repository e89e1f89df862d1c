#include "battle/buffs/triggered/GoblinBuffTarget.h"

namespace quillfen {

void GoblinBuffTarget::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    hitsLeft = HitsPerBurst;
    immuneMs = 0;
}

void GoblinBuffTarget::Tick(int ms) {
    BuffBase::Tick(ms);
    // Once below 0 it rests there until the next burst sets it again.
    if (immuneMs >= 0) immuneMs -= ms;
}

bool GoblinBuffTarget::RegisterHit() {
    if (immuneMs > 0) return false;
    --hitsLeft;
    if (hitsLeft > 0) return false;
    hitsLeft = HitsPerBurst;
    immuneMs = ImmuneMs;
    return true;
}

}  // namespace quillfen
