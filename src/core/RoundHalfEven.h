// RoundHalfEven: the table maths' short name for the game's one rounding rule
// (FloatRounding): nearest whole number, an exact half to the even neighbour.
// NaN gives 0 and values beyond the int range saturate.
#pragma once

#include <cstdint>

#include "core/FloatRounding.h"

namespace quillfen {

inline std::int32_t RoundHalfEven(float value) { return FloatRounding::RoundHalfEvenToInt(value); }

}  // namespace quillfen
