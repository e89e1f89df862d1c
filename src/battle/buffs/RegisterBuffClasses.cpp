/*
 * Fills the buff factory by running the status folder's registration, then the triggered folder's.
 */
#include "battle/buffs/RegisterBuffClasses.h"

#include "battle/buffs/status/RegisterStatusBuffs.h"
#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"

namespace quillfen {

void RegisterBuffClasses() {
    RegisterStatusBuffs();
    RegisterTriggeredBuffs();
}

}  // namespace quillfen
