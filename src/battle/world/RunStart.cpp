/*
 * Looks up a container's run start; a null container or missing system gets one shared empty
 * start, valid until program exit.
 */
#include "battle/world/RunStart.h"

#include "engine/core/MissingHook.h"

namespace quillfen {

const RunStart& RunStartSystem::Of(const ISystemContainer* container) {
    if (const RunStartSystem* system = container ? container->Get<RunStartSystem>() : nullptr) return system->Value();
    engine::MissingHook::Report("BattleMono.runStart");
    static const RunStart none;
    return none;
}

}  // namespace quillfen
