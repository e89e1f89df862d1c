// DamageResult: what the hit check of the role that is hit answers.
#pragma once

#include <cstdint>

namespace quillfen {

enum class DamageResult : std::int32_t {
    Success = 0,  // the hit lands
    Dead = 1,     // the target is dead already
    Dodge = 2,    // the target dodged
};

}  // namespace quillfen
