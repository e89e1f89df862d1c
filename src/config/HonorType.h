// HonorType: the effect of an honor. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the HonorCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class HonorType : std::int32_t {
    ExtraEquip = 0,
    ExtraEnemy = 1,
    ExtraBuff = 2,
};

}  // namespace quillfen
