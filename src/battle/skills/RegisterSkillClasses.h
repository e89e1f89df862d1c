// RegisterSkillClasses: puts every skill class of this folder into the skill
// factory under its class name (the basic-attack kinds and the eight passive
// skills). Called once at start-up before any role is built; a second call
// changes nothing. A row naming a class that is not registered gives no skill
// (the factory logs it) and the fight goes on without it.
#pragma once

namespace quillfen {

void RegisterSkillClasses();

}  // namespace quillfen
