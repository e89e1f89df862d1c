// ExploreMapChangeEffect: the honor that adds one more enemy (effect id 0, a
// RoleCfg row) to every fight node of the explore map, once per Apply: when the
// honor is gained and again when a stored run has rebuilt its map.
#pragma once
#include "run/honors/HonorEffectBase.h"

namespace quillfen {

class ExploreMapChangeEffect : public HonorEffectBase {
public:
    using HonorEffectBase::HonorEffectBase;

    void Apply(const std::vector<std::int32_t>& effectValues, const std::vector<std::string>& effectIds,
               RewardType rewardType, const std::vector<std::int32_t>& rewardValues,
               const std::vector<std::string>& rewardIds) override;
};

}  // namespace quillfen
