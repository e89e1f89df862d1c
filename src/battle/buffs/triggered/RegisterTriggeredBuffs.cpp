#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"

#include "battle/buffs/triggered/GhostBuff.h"
#include "battle/buffs/triggered/GoblinBuff.h"
#include "battle/buffs/triggered/GoblinBuffTarget.h"
#include "battle/buffs/triggered/GuardBuff.h"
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
}

}  // namespace quillfen
