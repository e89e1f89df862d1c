// The four layers a screen can stand on; the value is also the index of the
// layer in the UI manager's layer array. Set in each screen's template.
#pragma once

#include <cstdint>

namespace quillfen {

enum class UIStackLevel : std::int32_t {
    StackBottom = 0,  // sorting base 1000
    StackNormal = 1,  // 2000
    StackTop = 2,     // 3000
    StackSystem = 3,  // 4000
};

}  // namespace quillfen
