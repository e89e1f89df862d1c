/*
 * Hands nine skill classes to the factory that SkillBase holds, in a single call.
 */
#include "battle/skills/strike/RegisterStrikeSkills.h"

#include "battle/role/SkillBase.h"
#include "battle/skills/strike/CycloneChop.h"
#include "battle/skills/strike/DangerCut.h"
#include "battle/skills/strike/DangerTail.h"
#include "battle/skills/strike/DeathWave.h"
#include "battle/skills/strike/HammerStrike.h"
#include "battle/skills/strike/HeadStrike.h"
#include "battle/skills/strike/PowerStrike.h"
#include "battle/skills/strike/SoulTrans.h"
#include "battle/skills/strike/TearAttack.h"

namespace quillfen {

void RegisterStrikeSkills() {
    SkillFactory& factory = SkillBase::Factory();
    // A class added to this list needs its header included above too, since the template must see
    // the complete type.
    factory.RegisterOnce<HeadStrike, PowerStrike, TearAttack, SoulTrans, DangerCut, DangerTail, HammerStrike,
                         CycloneChop, DeathWave>();
}

}  // namespace quillfen
