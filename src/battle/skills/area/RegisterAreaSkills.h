// RegisterAreaSkills: puts the area projectile skills (Howitzer,
// ElectricGrenade, PoisonBullet, Pyroblast, ThunderBall, ThunderStrike) and the
// strike skills EarthFist, Decapitation, FireFist, ShadowSteal and
// DoubleStrike into the skill factory. Idempotent; called by RegisterSkillClasses.
#pragma once

namespace quillfen {

void RegisterAreaSkills();

}  // namespace quillfen
