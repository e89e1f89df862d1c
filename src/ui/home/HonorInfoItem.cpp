#include "ui/home/HonorInfoItem.h"

#include <numeric>

#include "config/HonorCfg.h"
#include "config/RewardType.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/home/HomeServices.h"

namespace quillfen {
namespace {

// The text table's composite form with one number as argument 0.
std::string WithNumber(std::string format, std::int32_t number) {
    const std::string value = std::to_string(number);
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

template <class T>
void Follow(engine::ComponentRef<T>& ref, const engine::CloneMap& map) {
    if (T* target = ref.Get()) {
        if (auto it = map.find(target->NodePtr()); it != map.end()) ref = it->second->template GetComponent<T>();
    }
}

}  // namespace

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

void HonorInfoItem::OnCloned(const engine::CloneMap& map) {
    Follow(desc, map);
    Follow(reward, map);
}

void HonorInfoItem::Setup(const std::string& honorId) {
    row_ = ConfigTables::Get<HonorCfg>(honorId);
    if (!row_) {
        engine::Log::Error(HomeServices::kChannel, "honor " + honorId + " has no HonorCfg row");
        return;
    }
    if (engine::Text* text = desc.Get()) text->SetText(row_->desc);
    const std::vector<std::int32_t>& values = row_->rewardValues;
    const std::int32_t first = values.empty() ? 0 : values.front();
    std::string line;
    switch (row_->rewardType) {
        case RewardType::GemPerc:
            line = WithNumber(Localization::GetText("UI_Gem_Add"), first);
            break;
        case RewardType::ExpPerc:
            line = WithNumber(Localization::GetText("UI_Exp_Add"), first);
            break;
        case RewardType::ExtraCard:
            line = WithNumber(Localization::GetText("UI_Card_Add"),
                              std::accumulate(values.begin(), values.end(), std::int32_t{0}));
            break;
        default:
            return;  // no bonus line: the template's text stays
    }
    if (engine::Text* text = reward.Get()) text->SetText(line);
}

}  // namespace quillfen
