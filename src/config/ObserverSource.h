// ObserverSource: whose events trigger an observer buff. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ObserverData layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ObserverSource : std::int32_t {
    Self = 0,
    Ally = 1,
    Enemy = 2,
    Any = 3,
};

}  // namespace quillfen
