/*
 * Registers the twenty status buff classes with the shared buff factory in a single call, which is
 * what lets configuration rows create them by class name.
 */
#include "battle/buffs/status/RegisterStatusBuffs.h"

#include "battle/buffs/status/AtrophyBuff.h"
#include "battle/buffs/status/BenumbBuff.h"
#include "battle/buffs/status/BurnBuff.h"
#include "battle/buffs/status/CurseBuff.h"
#include "battle/buffs/status/DecayedBuff.h"
#include "battle/buffs/status/DynamicOverTime.h"
#include "battle/buffs/status/DynamicUpOverTime.h"
#include "battle/buffs/status/FearBuff.h"
#include "battle/buffs/status/FrozenBuff.h"
#include "battle/buffs/status/LavaBuff.h"
#include "battle/buffs/status/NatureWillBuff.h"
#include "battle/buffs/status/PoisonBuff.h"
#include "battle/buffs/status/PropertyChange.h"
#include "battle/buffs/status/PropertyDown.h"
#include "battle/buffs/status/RageBuff.h"
#include "battle/buffs/status/SilenceBuff.h"
#include "battle/buffs/status/SlowBuff.h"
#include "battle/buffs/status/StunBuff.h"
#include "battle/buffs/status/TauntBuff.h"
#include "battle/buffs/status/UnionBuff.h"

namespace quillfen {

void RegisterStatusBuffs() {
    BuffFactory& factory = BuffBase::Factory();
    // A new status class needs both its include above and its name in this list. The reactions
    // rely on it too: the stun and the spread statuses are created from rows, so without their
    // classes here a reaction would give no buff.
    factory.RegisterOnce<PropertyChange, PropertyDown, RageBuff, UnionBuff, CurseBuff, FearBuff, DecayedBuff,
                         AtrophyBuff, SilenceBuff, LavaBuff, StunBuff, TauntBuff, SlowBuff, FrozenBuff, BenumbBuff,
                         BurnBuff, PoisonBuff, DynamicOverTime, DynamicUpOverTime, NatureWillBuff>();
}

}  // namespace quillfen
