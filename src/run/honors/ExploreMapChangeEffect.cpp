/*
 * Adds one extra enemy role to the explore map at the moment the honor is applied. Only the first
 * effect id is used.
 */
#include "run/honors/ExploreMapChangeEffect.h"

#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "run/honors/IExploreMap.h"

namespace quillfen {

void ExploreMapChangeEffect::Apply(const std::vector<std::int32_t>& effectValues,
                                   const std::vector<std::string>& effectIds, RewardType rewardType,
                                   const std::vector<std::int32_t>& rewardValues,
                                   const std::vector<std::string>& rewardIds) {
    HonorEffectBase::Apply(effectValues, effectIds, rewardType, rewardValues, rewardIds);
    if (effectIds.empty()) {
        engine::Log::Warning("Honor", "An extra-enemy honor names no role");
        return;
    }
    ISystemContainer* context = Context();
    // With no system container or no map registered under that name, the honor does nothing and
    // logs nothing.
    if (IExploreMap* map = context ? context->Get<IExploreMap>(IExploreMap::RegisteredName) : nullptr)
        map->AddExtraEnemy(effectIds[0]);
}

}  // namespace quillfen
