#include "battle/skills/shots/BloodShoot.h"

#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/BloodShootArrival.h"
#include "battle/skills/shots/ShotSupport.h"

namespace quillfen {

void BloodShoot::OnAttackPoint() {
    BloodShootArrival arrival;
    arrival.skill = weak_from_this();
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the shot", [this, &arrival] {
        const std::string path = SkillParams::Text(*this, 0);
        arrival.damage = CreateDamageInfo(ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2)));
        // Taken as it is: a target that died is still shot at, and the shot then only ends its flight.
        const std::shared_ptr<RoleEntity> target = ShotSupport::CurrentTarget(*this);
        arrival.target = target;
        const LogicTransformLerp* from = ShotSupport::CasterTransform(*this);
        // Without a target, or one off the board, there is nothing to home on.
        if (!from || !target || !SkillQueries::HasView(*target)) return;
        HomingLaunch::Shot shot = ShotSupport::FromCaster(*from, LaunchOffset, false);
        shot.path = path;
        shot.speed = Speed;
        shot.endEffectPath = GetHitEffectPath();
        shot.target = target;
        HomingLaunch::Launch(*this, shot, [arrival] { arrival.OnArrive(); });
    });
}

}  // namespace quillfen
