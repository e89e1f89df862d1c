#include "battle/buffs/triggered/GoblinBuff.h"

#include <string>

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/buffs/triggered/GoblinBuffTarget.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "config/BuffCfg.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

// The count on the target, made when it has none; null (logged) when the row cannot give one.
GoblinBuffTarget* CountOn(RoleEntity& target) {
    if (BuffBase* found = target.GetAbilities().FindBuffByClass(GoblinBuffTarget::ClassName)) {
        return dynamic_cast<GoblinBuffTarget*>(found);
    }
    std::shared_ptr<BuffBase> created = BuffBase::Create(GoblinBuffTarget::RowId);
    if (!created) return nullptr;  // the factory logged the missing row
    auto* count = dynamic_cast<GoblinBuffTarget*>(created.get());
    if (!count) {
        // Another class would never be found again by its class name: a fresh one would join at every hit.
        engine::Log::Error("Buff", "Buff row " + std::string(GoblinBuffTarget::RowId) + " names the class " +
                                       created->GetCfg().className + ", not " +
                                       std::string(GoblinBuffTarget::ClassName) + "; goblin hits are not counted");
        return nullptr;
    }
    target.AddBuff(created);
    return count;
}

}  // namespace

void GoblinBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (role) hitHandler.Attach(*role, DamageHook::Callback(this, &GoblinBuff::OnAfterHit));
}

void GoblinBuff::OnRemove(bool /*replaced*/) {
    hitHandler.Detach();
}

void GoblinBuff::HandleHit(const std::shared_ptr<DamageInfo>& hit) {
    if (!hit || hit->isDodged) return;
    const std::shared_ptr<RoleEntity> target = hit->GetTarget();
    if (!target || target->IsDead()) return;
    BuffHandlerGuard::Run(*this, "goblin hit", [&] {
        GoblinBuffTarget* count = CountOn(*target);
        if (!count || !count->RegisterHit()) return;

        auto burst = std::make_shared<DamageInfo>(GetOwner());
        burst->amount = target->GetPropertyValue(PropertyId::Health) * healthRatio;
        burst->damageType = static_cast<DamageType>(cfg->damageType);
        target->TakeDamage(burst);
        // A target the burst killed takes no stun (AddBuff ignores the dead).
        if (std::shared_ptr<BuffBase> stun = BuffBase::Create(StunId, stunMs)) target->AddBuff(stun);
    });
}

}  // namespace quillfen
