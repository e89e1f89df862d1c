// EquipRandomEnemiesEffect: the honor that hands equipment to the enemies.
// Every time the round set-up has placed the wave, each of its equipment ids
// goes to one enemy role, the roles tried in random order until one takes it.
// Listens from Apply to Release.
#pragma once
#include "core/EventCenter.h"
#include "run/honors/HonorEffectBase.h"

namespace quillfen {

class EquipRandomEnemiesEffect : public HonorEffectBase {
public:
    using HonorEffectBase::HonorEffectBase;

    void Apply(const std::vector<std::int32_t>& effectValues, const std::vector<std::string>& effectIds,
               RewardType rewardType, const std::vector<std::int32_t>& rewardValues,
               const std::vector<std::string>& rewardIds) override;
    void Release() override;
    void OnEnemiesPlaced();

private:
    std::vector<std::string> equipmentIds;
};

}  // namespace quillfen
