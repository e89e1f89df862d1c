/*
 * Registers the support skill classes with the factory that SkillBase holds.
 */
#include "battle/skills/support/RegisterSupportSkills.h"

#include "battle/role/SkillBase.h"
#include "battle/skills/support/AncientPower.h"
#include "battle/skills/support/BattleRoar.h"
#include "battle/skills/support/Envenomed.h"
#include "battle/skills/support/HealLight.h"
#include "battle/skills/support/NaturalWill.h"
#include "battle/skills/support/PrepareForBattle.h"
#include "battle/skills/support/Taunt.h"

namespace quillfen {

void RegisterSupportSkills() {
    SkillFactory& factory = SkillBase::Factory();
    // A new support skill needs its type in this list and its header included above.
    factory.RegisterOnce<HealLight, Taunt, BattleRoar, NaturalWill, Envenomed, PrepareForBattle, AncientPower>();
}

}  // namespace quillfen
