// RegisterSupportSkills: puts the seven support skills (HealLight, Taunt,
// BattleRoar, NaturalWill, Envenomed, PrepareForBattle, AncientPower) into the
// skill factory under their class names. Called by RegisterSkillClasses at
// start-up; a second call changes nothing.
#pragma once

namespace quillfen {

void RegisterSupportSkills();

}  // namespace quillfen
