// RegisterStatusBuffs: puts every status buff class of this folder into the
// buff factory under its class name (stat modifiers, markers, stun and taunt,
// the five element statuses, the over-time buffs). Called at start-up before
// any buff is made, through RegisterBuffClasses; a second call changes nothing.
#pragma once

namespace quillfen {

void RegisterStatusBuffs();

}  // namespace quillfen
