// HonorEffectBase: the effect handler of one gained honor. Apply grants the
// honor's run reward into the explore record (every handler's Apply runs this
// first) and then starts the honor's effect; Release ends it when the battle
// scene ends. Owned by HonorSystem, one per gained honor; a handler reaches the
// battle systems through the container it was made with, at the moment it acts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/RewardType.h"

namespace quillfen {

class ISystemContainer;

class HonorEffectBase {
public:
    explicit HonorEffectBase(ISystemContainer* context) : context_(context) {}
    virtual ~HonorEffectBase() = default;
    HonorEffectBase(const HonorEffectBase&) = delete;
    HonorEffectBase& operator=(const HonorEffectBase&) = delete;

    virtual void Release() {}
    virtual void Apply(const std::vector<std::int32_t>& effectValues, const std::vector<std::string>& effectIds,
                       RewardType rewardType, const std::vector<std::int32_t>& rewardValues,
                       const std::vector<std::string>& rewardIds);

protected:
    ISystemContainer* Context() const { return context_; }

private:
    ISystemContainer* context_;
};

}  // namespace quillfen
