/*
 * Enters four explore system classes in the battle system catalog. Each goes in under its own
 * ClassName constant, so renaming one there changes its catalog key too, with no second spelling
 * to keep in step.
 */
#include "explore/RegisterExploreSystems.h"

#include "battle/world/BattleSystemCatalog.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/map/ExploreRecordSystem.h"
#include "explore/trader/TraderSystem.h"

namespace quillfen {

void RegisterExploreSystems() {
    BattleSystemCatalog::AddType<ExploreMapSystem>(ExploreMapSystem::ClassName);
    BattleSystemCatalog::AddType<ExploreDialogSystem>(ExploreDialogSystem::ClassName);
    BattleSystemCatalog::AddType<TraderSystem>(TraderSystem::ClassName);
    BattleSystemCatalog::AddType<ExploreRecordSystem>(ExploreRecordSystem::ClassName);
}

}  // namespace quillfen
