// SkillRules: finding the skill row a role names, with the guards the skill
// factory needs: an empty id, "0" (no skill) and an id without a row give no
// skill. Whether a class exists is the skill factory's to say (it makes
// nothing for an unknown class, and the validator refuses such rows). Called
// by the role abilities and the skill screens.
#pragma once

#include <string_view>

#include "config/SkillCfg.h"

namespace quillfen {

class SkillRules {
public:
    SkillRules() = delete;

    // The row, or null: "0" quietly, the other cases with a logged error.
    static SkillCfg* FindSkill(std::string_view skillId);
};

}  // namespace quillfen
