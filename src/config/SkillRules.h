// SkillRules: finding the skill row a role names, with the guards the skill
// factory needs: an empty id, "0" (no skill), an id without a row and a row
// whose class is not a known skill class all give no skill. Called by the
// role abilities and the skill screens.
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
