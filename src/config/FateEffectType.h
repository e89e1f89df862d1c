// FateEffectType: what one fate step does at the start of a fight (MaigcEffect is spelled so). Cells hold the number,
// not the name; any other number loads and is kept as is. Belongs to the FateEffectData layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class FateEffectType : std::int32_t {
    FateMemberBuff = 0,
    AllyBuff = 1,
    FoeBuff = 2,
    SurviveRewards = 3,
    MaigcEffect = 4,
};

}  // namespace quillfen
