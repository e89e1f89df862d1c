// TraderRules: the selling price of a trader's good. Pure; called by the
// trader system and the trader slots.
#pragma once

#include <cstdint>

namespace quillfen {

class TraderRules {
public:
    TraderRules() = delete;

    // basePrice x factor in 32-bit float, rounded half to even (12.5 gives 12).
    static std::int32_t SellingPrice(std::int32_t basePrice, float factor);
};

}  // namespace quillfen
