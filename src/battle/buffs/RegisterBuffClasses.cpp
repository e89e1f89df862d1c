#include "battle/buffs/RegisterBuffClasses.h"

#include "battle/buffs/status/RegisterStatusBuffs.h"

namespace quillfen {

void RegisterBuffClasses() {
    RegisterStatusBuffs();
}

}  // namespace quillfen
