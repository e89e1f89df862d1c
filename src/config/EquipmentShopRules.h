// EquipmentShopRules: the equipment shop's pool, the rows a run level may be
// offered and their total weight. Pure; called by the equipment shop system,
// which makes the weighted draw itself (EquipmentShopSystem::DrawOne).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/EquipmentCfg.h"

namespace quillfen {

class EquipmentShopRules {
public:
    EquipmentShopRules() = delete;

    // The rows with inShop true, in table order.
    static std::vector<EquipmentCfg*> ShopPool(std::span<EquipmentCfg* const> rows);
    // The pool rows whose shopMinLevel is at most the run level, in pool order.
    static std::vector<EquipmentCfg*> Eligible(std::span<EquipmentCfg* const> pool, std::int32_t runLevel);
    // Sum of shopWeight, added in order in 32-bit float.
    static float TotalWeight(std::span<EquipmentCfg* const> eligible);
};

}  // namespace quillfen
