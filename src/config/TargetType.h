// TargetType: which role takes an observer buff's effect. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ObserverData layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class TargetType : std::int32_t {
    Self = 0,
    Default = 1,
    Source = 2,
    Target = 3,
};

}  // namespace quillfen
