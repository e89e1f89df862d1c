/*
 * Ties four system types to their own ClassName constants in BattleSystemCatalog, one AddType call
 * each, so changing a ClassName also changes the key its system is registered under.
 */
#include "run/rewards/RegisterRewardSystems.h"

#include "battle/world/BattleSystemCatalog.h"
#include "run/honors/HonorSystem.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "run/uievents/BattleUiEventSystem.h"

namespace quillfen {

void RegisterRewardSystems() {
    BattleSystemCatalog::AddType<BattleUiEventSystem>(BattleUiEventSystem::ClassName);
    BattleSystemCatalog::AddType<BattleRewardSystem>(BattleRewardSystem::ClassName);
    BattleSystemCatalog::AddType<NewbieRewardSystem>(NewbieRewardSystem::ClassName);
    BattleSystemCatalog::AddType<HonorSystem>(HonorSystem::ClassName);
}

}  // namespace quillfen
