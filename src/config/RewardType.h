// RewardType: what an honor adds to an explore run's result. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the HonorCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class RewardType : std::int32_t {
    GemPerc = 0,
    ExpPerc = 1,
    ExtraCard = 2,
};

}  // namespace quillfen
