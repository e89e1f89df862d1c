/*
 * Fills one entry of the honor list from its HonorCfg row: the description as written, then a
 * bonus line chosen by reward type. The panel clones a template to get an entry, so Clone and
 * OnCloned must run before Setup for the texts to be the entry's own.
 */
#include "ui/home/HonorInfoItem.h"

#include <numeric>

#include "config/HonorCfg.h"
#include "config/RewardType.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/home/HomeServices.h"
#include "ui/home/HomeText.h"

namespace quillfen {
void HonorInfoItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("desc", desc);
    r.Bind("reward", reward);
}

std::shared_ptr<engine::Component> HonorInfoItem::Clone() const {
    auto copy = std::make_shared<HonorInfoItem>();
    copy->desc = desc;
    copy->reward = reward;
    return copy;
}

// Clone copies references that still point at the template's texts; this moves them to the copy's.
// Without it, Setup would write on the template.
void HonorInfoItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(desc, map);
    engine::FollowClone(reward, map);
}

void HonorInfoItem::Setup(const std::string& honorId) {
    row_ = ConfigTables::Get<HonorCfg>(honorId);
    if (!row_) {
        engine::Log::Error(HomeServices::kChannel, "honor " + honorId + " has no HonorCfg row");
        return;
    }
    if (engine::Text* text = desc.Get()) text->SetText(row_->desc);
    const std::vector<std::int32_t>& values = row_->rewardValues;
    // An empty value list reads as 0 instead of touching a missing element.
    const std::int32_t first = values.empty() ? 0 : values.front();
    std::string line;
    switch (row_->rewardType) {
        case RewardType::GemPerc:
            line = HomeText::WithNumber(Localization::GetText("UI_Gem_Add"), first);
            break;
        case RewardType::ExpPerc:
            line = HomeText::WithNumber(Localization::GetText("UI_Exp_Add"), first);
            break;
        // Cards add up all values, the other types use the first: {1, 2} gives 3 here but 1 for
        // gems.
        case RewardType::ExtraCard:
            line = HomeText::WithNumber(Localization::GetText("UI_Card_Add"),
                                        std::accumulate(values.begin(), values.end(), std::int32_t{0}));
            break;
        default:
            return;  // no bonus line: the template's text stays
    }
    if (engine::Text* text = reward.Get()) text->SetText(line);
}

}  // namespace quillfen
