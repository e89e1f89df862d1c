/*
 * Strikes the caster's target and leaves a mark on it that can explode later. The cast packs what
 * the explosion needs into one shared burst object, which the mark's handler keeps alive after
 * this method has returned. The base attack point runs first, so Power and cooldown are spent even
 * when there is no living target with a view to strike.
 */
#include "battle/skills/area/Pyroblast.h"

#include <memory>

#include "battle/buffs/triggered/PyroblastBuff.h"
#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/PyroblastBurst.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "engine/core/Log.h"

namespace quillfen {

void Pyroblast::Activate() {
    ActionSkill::Activate();
}

void Pyroblast::Deactivate() {
    ActionSkill::Deactivate();
}

void Pyroblast::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    if (!SkillQueries::IsAlive(target) || !SkillQueries::HasView(*target)) return;

    const float hitDamage = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
    auto burst = std::make_shared<PyroblastBurst>();
    burst->skill = std::static_pointer_cast<Pyroblast>(shared_from_this());
    burst->markedRole = target;
    // With parameter 2 at 40, parameter 3 at 0.5, Attack 100 and AttackPerc 0.2 this is 40 + 120 x
    // 0.5 = 100.
    burst->burstDamage = ScaleByAttack(SkillParams::Float(*this, 2), SkillParams::Float(*this, 3));
    burst->burstRadius = SkillParams::Float(*this, 4);
    const std::string markId = SkillParams::Text(*this, 5);
    burst->burstEffectPath = SkillParams::Text(*this, 6);

    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    burst->fired = false;
    // A row that names no mark (logged by the factory) or a buff of another
    // class still lets the fireball land; only the burst is lost.
    const std::shared_ptr<BuffBase> buff = BuffBase::Create(markId);
    if (const auto mark = std::dynamic_pointer_cast<PyroblastBuff>(buff)) {
        mark->deathAction = [burst] { burst->Detonate(); };
        target->AddBuff(mark);
    } else if (buff) {
        engine::Log::Error("Skill", "Skill " + GetId() + " mark \"" + markId + "\" is no PyroblastBuff; no burst");
    }
    // Has to follow AddBuff: if this very hit uses up the target's Health, the mark must already
    // be on it for the burst to go off.
    target->TakeDamage(CreateDamageInfo(hitDamage));
}

}  // namespace quillfen
