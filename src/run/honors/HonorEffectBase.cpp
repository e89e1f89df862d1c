/*
 * Turns an honor's configured reward into changes on the explore run's record: a percentage raises
 * the gem or experience bonus, and card rewards are tallied by role id. The effect arguments are
 * ignored here, so a derived handler has to act on them itself.
 */
#include "run/honors/HonorEffectBase.h"

#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "run/honors/IExploreRecord.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "Honor";

}  // namespace

void HonorEffectBase::Apply(const std::vector<std::int32_t>& /*effectValues*/,
                            const std::vector<std::string>& /*effectIds*/, RewardType rewardType,
                            const std::vector<std::int32_t>& rewardValues, const std::vector<std::string>& rewardIds) {
    IExploreRecord* record = context_ ? context_->Get<IExploreRecord>(IExploreRecord::RegisteredName) : nullptr;
    if (!record) return;
    switch (rewardType) {
        case RewardType::GemPerc:
        case RewardType::ExpPerc: {
            if (rewardValues.empty()) {
                engine::Log::Warning(Channel, "An honor's percentage reward has no value");
                return;
            }
            // Percent becomes a fraction: a configured 25 is handed over as 0.25. Only the first
            // value counts; further ones are ignored.
            const float fraction = static_cast<float>(rewardValues[0] / 100.0);
            if (rewardType == RewardType::GemPerc)
                record->AddGemBonus(fraction);
            else
                record->AddExpBonus(fraction);
            return;
        }
        case RewardType::ExtraCard:
            // Ids and counts pair up by position: with three ids and two counts, the first two are
            // granted before the loop stops.
            for (std::size_t i = 0; i < rewardIds.size(); ++i) {
                if (i >= rewardValues.size()) {
                    engine::Log::Warning(Channel, "An honor's card reward has no count for \"" + rewardIds[i] + "\"");
                    break;
                }
                record->AddCount(rewardIds[i], rewardValues[i]);
            }
            return;
        default:
            return;
    }
}

}  // namespace quillfen
