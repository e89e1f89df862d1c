// SkillKind: what kind of skill a SkillBase is; set by the concrete class's
// constructor. The role casts its special skill for Power only when it is active.
#pragma once

#include <cstdint>

namespace quillfen {

enum class SkillKind : std::int32_t {
    none = 0,
    attack = 1,
    active = 2,
    passive = 3,
};

}  // namespace quillfen
