/*
 * Prices a good in 32-bit float: 7 x 0.5 = 3.5 gives 4.
 */
#include "config/TraderRules.h"

#include "core/RoundHalfEven.h"

namespace quillfen {

std::int32_t TraderRules::SellingPrice(std::int32_t basePrice, float factor) {
    return RoundHalfEven(static_cast<float>(basePrice) * factor);
}

}  // namespace quillfen
