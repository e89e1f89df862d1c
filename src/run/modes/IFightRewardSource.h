// The survive rewards of the player's fates, as the fate system gives them to
// the run controller after a fight (found under "FateSystem").
#pragma once
#include <string_view>
#include <vector>

#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class IFightRewardSource {
public:
    static constexpr std::string_view ClassName = "IFightRewardSource";
    virtual ~IFightRewardSource() = default;
    virtual std::vector<BattleItemEntry> GetSurviveRewards() = 0;
};

}  // namespace quillfen
