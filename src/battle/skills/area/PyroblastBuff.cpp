#include "battle/skills/area/PyroblastBuff.h"

#include "battle/role/RoleEntity.h"

namespace quillfen {

void PyroblastBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (role) role->onHealthDepleted.Add(Delegate<void()>(this, &PyroblastBuff::RunDeathAction));
}

void PyroblastBuff::OnRemove(bool /*replaced*/) {
    if (const std::shared_ptr<RoleEntity> role = GetOwner()) {
        role->onHealthDepleted.Remove(Delegate<void()>(this, &PyroblastBuff::RunDeathAction));
    }
}

void PyroblastBuff::RunDeathAction() {
    // A handler may end this mark (a nested death clears the role's buffs): walk a copy.
    const std::vector<std::function<void()>> handlers = deathAction;
    for (const std::function<void()>& handler : handlers) {
        if (handler) handler();
    }
}

}  // namespace quillfen
