/*
 * Names the triggered buff classes to the shared factory in a single call, which is what lets a
 * row's class name lead to an object.
 */
#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"

#include "battle/buffs/triggered/AssassinBuff.h"
#include "battle/buffs/triggered/BeastBuff.h"
#include "battle/buffs/triggered/GhostBuff.h"
#include "battle/buffs/triggered/GoblinBuff.h"
#include "battle/buffs/triggered/GoblinBuffTarget.h"
#include "battle/buffs/triggered/GuardBuff.h"
#include "battle/buffs/triggered/ObserverAddBuff.h"
#include "battle/buffs/triggered/ObserverInsEffect.h"
#include "battle/buffs/triggered/ObserverShoot.h"
#include "battle/buffs/triggered/PyroblastBuff.h"
#include "battle/buffs/triggered/WeaponPoison.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

void RegisterTriggeredBuffs() {
    BuffFactory& factory = BuffBase::Factory();
    // A new buff class of this folder needs its header above and its name in this list; otherwise
    // this call leaves it unknown to the factory.
    factory.RegisterOnce<GuardBuff, PyroblastBuff, GoblinBuff, GoblinBuffTarget, GhostBuff, WeaponPoison, BeastBuff,
                         AssassinBuff, ObserverAddBuff, ObserverInsEffect, ObserverShoot>();
}

}  // namespace quillfen
