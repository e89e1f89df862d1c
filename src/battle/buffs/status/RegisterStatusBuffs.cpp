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

namespace {

template <class T>
void Add(BuffFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterStatusBuffs() {
    BuffFactory& factory = BuffBase::Factory();
    Add<PropertyChange>(factory);
    Add<PropertyDown>(factory);
    Add<RageBuff>(factory);
    Add<UnionBuff>(factory);
    Add<CurseBuff>(factory);
    Add<FearBuff>(factory);
    Add<DecayedBuff>(factory);
    Add<AtrophyBuff>(factory);
    Add<SilenceBuff>(factory);
    Add<LavaBuff>(factory);
    Add<StunBuff>(factory);
    Add<TauntBuff>(factory);
    Add<SlowBuff>(factory);
    Add<FrozenBuff>(factory);
    Add<BenumbBuff>(factory);
    Add<BurnBuff>(factory);
    Add<PoisonBuff>(factory);
    Add<DynamicOverTime>(factory);
    Add<DynamicUpOverTime>(factory);
    Add<NatureWillBuff>(factory);
}

}  // namespace quillfen
