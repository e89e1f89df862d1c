// RegisterShotSkills: puts the eight single-target projectile skills
// (BloodShoot, Sniping, FlyingKunai, AngerOfSparda, SplitShot, LongShoot,
// Ultrasonic, ShadowBreak) into the skill factory under their class names.
// Called by RegisterSkillClasses at start-up; a second call changes nothing.
#pragma once

#include "battle/role/SkillBase.h"

namespace quillfen {

void RegisterShotSkills(SkillFactory& factory);

}  // namespace quillfen
