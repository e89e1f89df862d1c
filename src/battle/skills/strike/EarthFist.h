// EarthFist: the active skill that slams the ground at its attack point:
// every living opponent within parameter 2 of the caster takes parameter 0 +
// Attack x (1 + AttackPerc) x parameter 1, raised by the caster's share of
// missing Health (up to twice the base near death). It needs no target.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class EarthFist : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "EarthFist";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
