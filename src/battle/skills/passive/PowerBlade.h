// PowerBlade: while on, every basic-attack hit drains parameter 0 Power from
// the role's current target (never below 0); the role gains nothing.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class PowerBlade : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "PowerBlade";
    static constexpr std::string_view ParamPattern = "f";

    void Activate() override;
    void Deactivate() override;

private:
    void OnAttackHit();
};

}  // namespace quillfen
