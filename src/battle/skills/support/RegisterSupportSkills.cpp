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

namespace {

template <class T>
void Add(SkillFactory& factory) {
    if (!factory.IsRegistered(T::ClassName)) factory.Register<T>();
}

}  // namespace

void RegisterSupportSkills() {
    SkillFactory& factory = SkillBase::Factory();
    Add<HealLight>(factory);
    Add<Taunt>(factory);
    Add<BattleRoar>(factory);
    Add<NaturalWill>(factory);
    Add<Envenomed>(factory);
    Add<PrepareForBattle>(factory);
    Add<AncientPower>(factory);
}

}  // namespace quillfen
