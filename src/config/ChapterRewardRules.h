// ChapterRewardRules: the reward level of a finished explore run from its
// chapter's reward conditions. Pure; called by the explore run record.
#pragma once

#include <cstdint>
#include <functional>

#include "config/ChapterInfoCfg.h"

namespace quillfen {

// What the conditions look at when a run ends.
struct ChapterRunEnd {
    bool onFinalNode = false;  // the current node has no outgoing link
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
    std::int32_t tempMaxHp = 0;  // the temporary maximum hit point bonus
};

class ChapterRewardRules {
public:
    ChapterRewardRules() = delete;

    // BossClean: on the final node. HpLargerThan: hp / (maxHp + tempMaxHp) >=
    // intParams[0] / 100 in 32-bit float; unmet without a parameter or with no
    // maximum (logged). Any other type is never met.
    static bool IsMet(const ChapterRewardCondition& condition, const ChapterRunEnd& end);
    // Conditions are tested in order up to the first unmet one; the level is the
    // number met minus 1 (-1 when the first is not met or there are none).
    static std::int32_t RewardLevel(const ChapterInfoCfg& chapter, const ChapterRunEnd& end);
    // The same count with the test of one condition given: the explore run record counts through its own.
    static std::int32_t RewardLevel(const ChapterInfoCfg& chapter,
                                    const std::function<bool(const ChapterRewardCondition&)>& isMet);
};

}  // namespace quillfen
