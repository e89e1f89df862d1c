/*
 * Hands eleven skill classes in one call to the factory that SkillBase shares, so that they can be
 * built by class name.
 */
#include "battle/skills/area/RegisterAreaSkills.h"

#include "battle/role/SkillBase.h"
#include "battle/skills/area/ElectricGrenade.h"
#include "battle/skills/area/Howitzer.h"
#include "battle/skills/area/PoisonBullet.h"
#include "battle/skills/area/Pyroblast.h"
#include "battle/skills/area/ThunderBall.h"
#include "battle/skills/area/ThunderStrike.h"
#include "battle/skills/strike/Decapitation.h"
#include "battle/skills/strike/DoubleStrike.h"
#include "battle/skills/strike/EarthFist.h"
#include "battle/skills/strike/FireFist.h"
#include "battle/skills/strike/ShadowSteal.h"

namespace quillfen {

void RegisterAreaSkills() {
    SkillFactory& factory = SkillBase::Factory();
    // The template needs the class types themselves, hence the includes above; a skill added to
    // this group needs both its header and a place in this list.
    factory.RegisterOnce<Howitzer, ElectricGrenade, PoisonBullet, Pyroblast, ThunderBall, ThunderStrike, EarthFist,
                         Decapitation, FireFist, ShadowSteal, DoubleStrike>();
}

}  // namespace quillfen
