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

namespace {

template <class T>
void Add(BuffFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterTriggeredBuffs() {
    BuffFactory& factory = BuffBase::Factory();
    Add<GuardBuff>(factory);
    Add<PyroblastBuff>(factory);
    Add<GoblinBuff>(factory);
    Add<GoblinBuffTarget>(factory);
    Add<GhostBuff>(factory);
    Add<WeaponPoison>(factory);
    Add<BeastBuff>(factory);
    Add<AssassinBuff>(factory);
    Add<ObserverAddBuff>(factory);
    Add<ObserverInsEffect>(factory);
    Add<ObserverShoot>(factory);
}

}  // namespace quillfen
