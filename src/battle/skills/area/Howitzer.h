// Howitzer: the active skill that lobs one shell (parameter 0) at the
// caster's target; on landing every living opponent within parameter 3 world
// units of the target takes parameter 1 + Attack x (1 + AttackPerc) x
// parameter 2, the attack read at the attack point. A cast whose target was
// lost before its attack point is given back.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class Howitzer : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Howitzer";
    static constexpr std::string_view ParamPattern = "sfff";
    static constexpr float ShellSpeed = 7.0f;

    void OnAttackPoint() override;
};

}  // namespace quillfen
