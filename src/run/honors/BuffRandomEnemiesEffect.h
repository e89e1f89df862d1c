// BuffRandomEnemiesEffect: the honor that buffs enemy roles at the start of
// every fight: targetCount different enemy roles at random (below 1: all of
// them) each get a new buff of buffId whose modifier carries the honor's
// strength in place of the row's value. Listens from Apply to Release.
#pragma once
#include "core/EventCenter.h"
#include "run/honors/HonorEffectBase.h"

namespace quillfen {

class BuffBase;

class BuffRandomEnemiesEffect : public HonorEffectBase {
public:
    using HonorEffectBase::HonorEffectBase;

    void Apply(const std::vector<std::int32_t>& effectValues, const std::vector<std::string>& effectIds,
               RewardType rewardType, const std::vector<std::int32_t>& rewardValues,
               const std::vector<std::string>& rewardIds) override;
    void Release() override;
    void OnFightStart();

private:
    std::shared_ptr<BuffBase> MakeBuff() const;

    std::string buffId;
    std::int32_t targetCount = 0;
    std::int32_t strength = 0;
    bool listening = false;
};

}  // namespace quillfen
