#include "battle/buffs/triggered/PyroblastBuff.h"

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

namespace {

Delegate<void()> DepletedHandler(PyroblastBuff* mark) {
    return Delegate<void()>(mark, &PyroblastBuff::OnHealthDepleted);
}

}  // namespace

void PyroblastBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    // An empty mark hooks nothing: it is only its row's visuals.
    if (role && deathAction) role->onHealthDepleted.Add(DepletedHandler(this));
}

void PyroblastBuff::OnRemove(bool /*replaced*/) {
    // Takes out this mark's own entry only; the other marks' stay in place and in order.
    if (const std::shared_ptr<RoleEntity> role = GetOwner()) role->onHealthDepleted.Remove(DepletedHandler(this));
}

void PyroblastBuff::OnHealthDepleted() {
    if (!deathAction) return;
    // The role's death goes on whatever the burst does.
    BuffHandlerGuard::Run(*this, "death action", [this] { deathAction(); });
}

}  // namespace quillfen
