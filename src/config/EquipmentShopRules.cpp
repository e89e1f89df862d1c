#include "config/EquipmentShopRules.h"

#include <string>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "Config";
}

std::vector<EquipmentCfg*> EquipmentShopRules::ShopPool(std::span<EquipmentCfg* const> rows) {
    std::vector<EquipmentCfg*> pool;
    for (EquipmentCfg* row : rows) {
        if (row != nullptr && row->inShop) {
            pool.push_back(row);
        }
    }
    return pool;
}

std::vector<EquipmentCfg*> EquipmentShopRules::Eligible(std::span<EquipmentCfg* const> pool, std::int32_t runLevel) {
    std::vector<EquipmentCfg*> eligible;
    for (EquipmentCfg* row : pool) {
        if (row != nullptr && row->shopMinLevel <= runLevel) {
            eligible.push_back(row);
        }
    }
    return eligible;
}

float EquipmentShopRules::TotalWeight(std::span<EquipmentCfg* const> eligible) {
    float sum = 0.0f;
    for (const EquipmentCfg* row : eligible) {
        sum += row->shopWeight;
    }
    return sum;
}

std::int32_t EquipmentShopRules::DrawIndex(std::span<EquipmentCfg* const> eligible, float r) {
    if (eligible.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < eligible.size(); ++i) {
        if (eligible[i]->shopWeight >= r) {
            return static_cast<std::int32_t>(i);
        }
        r -= eligible[i]->shopWeight;
    }
    engine::Log::Warning(kChannel, std::string("equipment draw passed every row (remaining ") + std::to_string(r) +
                                       "); the last row is taken");
    return static_cast<std::int32_t>(eligible.size()) - 1;
}

std::vector<std::string> EquipmentShopRules::DrawOffers(std::vector<EquipmentCfg*> eligible, std::int32_t count,
                                                        const std::function<float(float)>& randomUpTo) {
    std::vector<std::string> offers;
    for (std::int32_t slot = 0; slot < count; ++slot) {
        if (eligible.empty()) {
            engine::Log::Warning(kChannel, std::string("only ") + std::to_string(offers.size()) +
                                               " equipment rows are eligible for " + std::to_string(count) + " offers");
            break;
        }
        const float r = randomUpTo(TotalWeight(eligible));
        const std::int32_t index = DrawIndex(eligible, r);
        offers.push_back(eligible[static_cast<std::size_t>(index)]->id);
        eligible.erase(eligible.begin() + index);
    }
    return offers;
}

}  // namespace quillfen
