// Decapitation: the active skill that executes the target remembered at the
// cast: one strike of parameter 0 + Attack x (1 + AttackPerc) x parameter 1
// with a critical roll of its own. It charges its Power and its full
// cooldown itself (the CoolDown property does not shorten it) and gives both
// back when the strike kills; its effects show on the target.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class RoleEntity;

class Decapitation : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Decapitation";
    static constexpr std::string_view ParamPattern = "ff";

    // The cast animation and hook, and the target to strike.
    void Cast() override;
    void OnAttackPoint() override;

private:
    std::weak_ptr<RoleEntity> target;
};

}  // namespace quillfen
