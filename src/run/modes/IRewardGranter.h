// Grants one reward entry to the run (found under "BattleRewardSystem"); the
// resources among the rewards come back to the run controller's ChangeResource.
#pragma once
#include <string_view>

#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class IRewardGranter {
public:
    static constexpr std::string_view ClassName = "IRewardGranter";
    virtual ~IRewardGranter() = default;
    virtual void GrantItem(const BattleItemEntry& item) = 0;
};

}  // namespace quillfen
