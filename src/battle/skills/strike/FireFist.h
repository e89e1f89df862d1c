// FireFist: the active skill that punches the caster's target at its attack
// point for parameter 0 + Attack x (1 + AttackPerc) x parameter 1; when the
// target's Health before the blow was at most parameter 2 of its maximum (or
// there was no living target), every other living opponent takes parameter 3
// times that amount, wherever it stands.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class FireFist : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "FireFist";
    static constexpr std::string_view ParamPattern = "ffff";

    void OnAttackPoint() override;
    // Every living opponent of the caster but its current target takes a hit
    // of `amount` (before its bonus and defence) and shows the hit effect.
    void SplashOthers(float amount);
};

}  // namespace quillfen
