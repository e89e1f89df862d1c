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

namespace {

template <class T>
void Add(SkillFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterStrikeSkills() {
    SkillFactory& factory = SkillBase::Factory();
    Add<HeadStrike>(factory);
    Add<PowerStrike>(factory);
    Add<TearAttack>(factory);
    Add<SoulTrans>(factory);
    Add<DangerCut>(factory);
    Add<DangerTail>(factory);
    Add<HammerStrike>(factory);
    Add<CycloneChop>(factory);
    Add<DeathWave>(factory);
}

}  // namespace quillfen
