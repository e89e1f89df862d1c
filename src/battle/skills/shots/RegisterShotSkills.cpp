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

namespace {

template <class T>
void Add(SkillFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterShotSkills(SkillFactory& factory) {
    Add<BloodShoot>(factory);
    Add<Sniping>(factory);
    Add<FlyingKunai>(factory);
    Add<AngerOfSparda>(factory);
    Add<SplitShot>(factory);
    Add<LongShoot>(factory);
    Add<Ultrasonic>(factory);
    Add<ShadowBreak>(factory);
}

}  // namespace quillfen
