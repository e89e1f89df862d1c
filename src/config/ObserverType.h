// ObserverType: the battle event an observer buff watches; the numbers are the dispatcher codes the role code posts.
// Cells hold the number, not the name; any other number loads and is kept as is. Belongs to the ObserverData layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ObserverType : std::int32_t {
    Critical = 20001,
    Dodge = 20002,
};

}  // namespace quillfen
