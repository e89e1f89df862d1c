#include "battle/buffs/triggered/BeastBuff.h"


#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/buffs/triggered/GoblinBuffTarget.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

void BeastBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    PropertyChange::OnAdd(role);
    if (role) hitHandler.Attach(*role, DamageHook::Callback(this, &BeastBuff::OnAfterHit));
}

void BeastBuff::OnRemove(bool replaced) {
    PropertyChange::OnRemove(replaced);
    hitHandler.Detach();
}

void BeastBuff::HandleHit(const std::shared_ptr<DamageInfo>& hit) {
    if (!hit || hit->isDodged || hit->targetDead) return;
    const std::shared_ptr<RoleEntity> target = hit->GetTarget();
    if (!target) return;
    // The goblins' count keeps the beasts' mark off, whoever made it; also one that has just ended.
    if (target->GetAbilities().FindBuffByClass(GoblinBuffTarget::ClassName)) return;
    BuffHandlerGuard::Run(*this, "beast hit", [&] {
        // A missing row was logged by the factory; the hit goes on without the mark.
        if (std::shared_ptr<BuffBase> mark = BuffBase::Create(debuffId)) target->AddBuff(mark);
    });
}

}  // namespace quillfen
