/*
 * Lists the fx systems in the battle catalog under their ClassName constants, the same kind of key
 * ObserverShoot passes when it looks up the ProjectileSystem.
 */
#include "battle/fx/FxCatalogEntries.h"

#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/world/BattleSystemCatalog.h"

namespace quillfen {

void FxCatalogEntries::Add() {
    BattleSystemCatalog::AddType<EffectSystem>(EffectSystem::ClassName);
    BattleSystemCatalog::AddType<ProjectileSystem>(ProjectileSystem::ClassName);
    BattleSystemCatalog::AddType<BattlePoolRegistry>(BattlePoolRegistry::ClassName);
}

}  // namespace quillfen
