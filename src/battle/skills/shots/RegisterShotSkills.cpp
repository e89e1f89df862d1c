/*
 * Passes the skill classes to the factory as template arguments, so adding a projectile skill
 * means including its header here and naming its class in the one RegisterOnce list.
 */
#include "battle/skills/shots/RegisterShotSkills.h"

#include "battle/skills/shots/AngerOfSparda.h"
#include "battle/skills/shots/BloodShoot.h"
#include "battle/skills/shots/FlyingKunai.h"
#include "battle/skills/shots/LongShoot.h"
#include "battle/skills/shots/ShadowBreak.h"
#include "battle/skills/shots/Sniping.h"
#include "battle/skills/shots/SplitShot.h"
#include "battle/skills/shots/Ultrasonic.h"

namespace quillfen {

void RegisterShotSkills(SkillFactory& factory) {
    factory
        .RegisterOnce<BloodShoot, Sniping, FlyingKunai, AngerOfSparda, SplitShot, LongShoot, Ultrasonic, ShadowBreak>();
}

}  // namespace quillfen
