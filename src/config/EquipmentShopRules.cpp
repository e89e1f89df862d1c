/*
 * Narrows the equipment table in steps: ShopPool keeps rows sold in the shop, Eligible those open
 * at the run level, and TotalWeight sums their weights. The lists share the caller's row pointers
 * and keep table order.
 */
#include "config/EquipmentShopRules.h"

namespace quillfen {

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
        // The limit is inclusive: shopMinLevel 3 is open at run level 3.
        if (row != nullptr && row->shopMinLevel <= runLevel) {
            eligible.push_back(row);
        }
    }
    return eligible;
}

// Entries must not be null, which holds for a list from Eligible; an empty list gives 0.
float EquipmentShopRules::TotalWeight(std::span<EquipmentCfg* const> eligible) {
    float sum = 0.0f;
    for (const EquipmentCfg* row : eligible) {
        sum += row->shopWeight;
    }
    return sum;
}

}  // namespace quillfen
