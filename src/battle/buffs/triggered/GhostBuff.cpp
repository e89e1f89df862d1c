#include "battle/buffs/triggered/GhostBuff.h"

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"

namespace quillfen {

void GhostBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (role) hitHandler.Attach(*role, Delegate<void()>(this, &GhostBuff::OnHit));
}

void GhostBuff::OnRemove(bool /*replaced*/) {
    hitHandler.Detach();
}

void GhostBuff::OnHit() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    TargetSelector* selector = role ? role->GetTargetSelector() : nullptr;
    const std::shared_ptr<RoleEntity> target = selector ? selector->GetTarget() : nullptr;
    if (!target || target->IsDead()) return;
    BuffHandlerGuard::Run(*this, "ghost hit", [&] {
        // A missing row was logged by the factory; the hit goes on without the mark.
        if (std::shared_ptr<BuffBase> mark = BuffBase::Create(debuffId)) target->AddBuff(mark);
    });
}

}  // namespace quillfen
