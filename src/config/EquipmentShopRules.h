// EquipmentShopRules: the equipment shop's pool and its weighted draw of
// offers. Pure apart from the random numbers the caller passes in; called by
// the equipment shop system.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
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
    // The walk of one draw with r in [0, sum]: the first row whose weight is at
    // least the remaining r. When float residue leaves r above every weight the
    // last row is taken (logged). -1 for an empty list.
    static std::int32_t DrawIndex(std::span<EquipmentCfg* const> eligible, float r);
    // Draws up to `count` offers without repetition. randomUpTo(sum) must give a
    // float from 0 to sum, both included. Fewer rows than offers give fewer
    // offers (logged).
    static std::vector<std::string> DrawOffers(std::vector<EquipmentCfg*> eligible, std::int32_t count,
                                               const std::function<float(float)>& randomUpTo);
};

}  // namespace quillfen
