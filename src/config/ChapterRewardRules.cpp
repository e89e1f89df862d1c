/*
 * Turns the state at the end of a run into a reward level. IsMet judges one condition, and the
 * RewardLevel overload taking a run end wraps it in a callback for the other overload, which does
 * the counting.
 */
#include "config/ChapterRewardRules.h"

#include "engine/core/Log.h"

namespace quillfen {

bool ChapterRewardRules::IsMet(const ChapterRewardCondition& condition, const ChapterRunEnd& end) {
    switch (condition.conditionType) {
        case ChapterRewardConditionType::BossClean:
            return end.onFinalNode;
        case ChapterRewardConditionType::HpLargerThan: {
            if (condition.intParams.empty()) {
                engine::Log::Warning("Config", "HpLargerThan condition without a parameter is not met");
                return false;
            }
            // Both parts become float before the addition, so the sum cannot overflow a 32-bit
            // integer.
            const float maximum = static_cast<float>(end.maxHp) + static_cast<float>(end.tempMaxHp);
            if (!(maximum > 0.0f)) {
                engine::Log::Warning("Config", "HpLargerThan condition with no maximum hit points is not met");
                return false;
            }
            const float ratio = static_cast<float>(end.hp) / maximum;
            // The parameter is a percentage: hp 50 with maxHp 80 and tempMaxHp 20 gives 0.5, which
            // meets a parameter of 50 exactly.
            return ratio >= static_cast<float>(condition.intParams.front()) / 100.0f;
        }
    }
    // Reached by type numbers without an enumerator, which the enum can still hold.
    return false;
}

std::int32_t ChapterRewardRules::RewardLevel(const ChapterInfoCfg& chapter, const ChapterRunEnd& end) {
    return RewardLevel(chapter, [&end](const ChapterRewardCondition& condition) { return IsMet(condition, end); });
}

std::int32_t ChapterRewardRules::RewardLevel(const ChapterInfoCfg& chapter,
                                             const std::function<bool(const ChapterRewardCondition&)>& isMet) {
    std::int32_t met = 0;
    if (chapter.rewardConditions) {
        for (const ChapterRewardCondition& condition : *chapter.rewardConditions) {
            // Stops at the first unmet condition: met, met, unmet, met counts 2 and returns level
            // 1.
            if (!isMet(condition)) break;
            ++met;
        }
    }
    return met - 1;
}

}  // namespace quillfen
