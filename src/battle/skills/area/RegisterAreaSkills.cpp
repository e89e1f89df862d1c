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

namespace {

template <class T>
void Add(SkillFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterAreaSkills() {
    SkillFactory& factory = SkillBase::Factory();
    Add<Howitzer>(factory);
    Add<ElectricGrenade>(factory);
    Add<PoisonBullet>(factory);
    Add<Pyroblast>(factory);
    Add<ThunderBall>(factory);
    Add<ThunderStrike>(factory);
    Add<EarthFist>(factory);
    Add<Decapitation>(factory);
    Add<FireFist>(factory);
    Add<ShadowSteal>(factory);
    Add<DoubleStrike>(factory);
}

}  // namespace quillfen
