/*
 * Fills the one factory that SkillBase::Create builds from: the core and passive classes are
 * listed here, and the area, shot, strike and support groups are added by their own functions.
 */
#include "battle/skills/RegisterSkillClasses.h"

#include "battle/role/SkillBase.h"
#include "battle/skills/area/RegisterAreaSkills.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/skills/core/ProjectileAttack.h"
#include "battle/skills/core/SputteringAttack.h"
#include "battle/skills/passive/JumpBullet.h"
#include "battle/skills/passive/LavaOut.h"
#include "battle/skills/passive/PowerBlade.h"
#include "battle/skills/passive/SandStorm.h"
#include "battle/skills/passive/SharpSheild.h"
#include "battle/skills/passive/SoulFire.h"
#include "battle/skills/passive/StoneSkin.h"
#include "battle/skills/passive/ThunderCall.h"
#include "battle/skills/shots/RegisterShotSkills.h"
#include "battle/skills/strike/RegisterStrikeSkills.h"
#include "battle/skills/support/RegisterSupportSkills.h"

namespace quillfen {

void RegisterSkillClasses() {
    SkillFactory& factory = SkillBase::Factory();
    // A new core or passive class has to join this list before a row can name it; for an
    // unregistered name Create logs an error and returns null.
    factory.RegisterOnce<MeleeAttack, ProjectileAttack, SputteringAttack, LavaOut, PowerBlade, ThunderCall, StoneSkin,
                         SharpSheild, SandStorm, JumpBullet, SoulFire>();
    RegisterAreaSkills();
    RegisterShotSkills(factory);
    RegisterStrikeSkills();
    RegisterSupportSkills();
}

}  // namespace quillfen
