#include "battle/skills/shots/Sniping.h"

#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/ShotSupport.h"
#include "battle/skills/shots/SnipingArrival.h"

namespace quillfen {

void Sniping::OnAttackPoint() {
    SnipingArrival arrival;
    arrival.skill = weak_from_this();
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the shot", [this, &arrival] {
        arrival.damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        const std::shared_ptr<RoleEntity> target = ShotSupport::CurrentTarget(*this);
        arrival.target = target;
        const LogicTransformLerp* from = ShotSupport::CasterTransform(*this);
        // Nothing living to shoot at (or nothing to home on): the cast is given back.
        // The cooldown cleared is this skill's own, the one the attack point set.
        if (!from || !SkillQueries::IsAlive(target) || !SkillQueries::HasView(*target)) {
            RefundCast();
            return;
        }
        HomingLaunch::Shot shot = ShotSupport::FromCaster(*from, LaunchOffset, true);
        shot.path = SkillParams::Text(*this, 0);
        shot.speed = Speed;
        shot.endEffectPath = GetHitEffectPath();
        shot.target = target;
        HomingLaunch::Launch(*this, shot, [arrival] { arrival.OnArrive(); });
    });
}

}  // namespace quillfen
