/*
 * Hands three types to the battle system catalog, each under its own ClassName constant, so the
 * key text is written once, in the class's header.
 */
#include "run/fates/RegisterFateSystems.h"

#include "battle/world/BattleSystemCatalog.h"
#include "run/fates/DotModifierSystem.h"
#include "run/fates/FateEffectSystem.h"
#include "run/fates/FateSystem.h"

namespace quillfen {

void RegisterFateSystems() {
    BattleSystemCatalog::AddType<FateSystem>(FateSystem::ClassName);
    BattleSystemCatalog::AddType<FateEffectSystem>(FateEffectSystem::ClassName);
    BattleSystemCatalog::AddType<DotModifierSystem>(DotModifierSystem::ClassName);
}

}  // namespace quillfen
