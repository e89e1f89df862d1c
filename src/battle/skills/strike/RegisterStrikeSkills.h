// RegisterStrikeSkills: puts the strike skills resolved at the attack point
// (HeadStrike, PowerStrike, TearAttack, SoulTrans, DangerCut, DangerTail,
// HammerStrike, CycloneChop, DeathWave) into the skill factory under their
// class names. Called by RegisterSkillClasses; a second call changes nothing.
#pragma once

namespace quillfen {

void RegisterStrikeSkills();

}  // namespace quillfen
