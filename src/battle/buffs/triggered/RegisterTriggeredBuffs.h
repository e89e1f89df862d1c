// RegisterTriggeredBuffs: puts every buff class of this folder into the buff
// factory under its class name (the buffs that answer attacks, hits, Health
// loss and the battle's critical and dodge events). Called once at start-up
// before any buff is built, through RegisterBuffClasses; a second call
// changes nothing.
#pragma once

namespace quillfen {

void RegisterTriggeredBuffs();

}  // namespace quillfen
