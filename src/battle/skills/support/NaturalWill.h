// NaturalWill: the active skill that gives the buff whose row parameter 1
// names to at most parameter 0 wounded roles of the caster's side (the caster
// among them), drawn at random without repetition; when nobody of the side is
// wounded it draws among the whole side instead. It plays its hit sound.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class NaturalWill : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "NaturalWill";
    static constexpr std::string_view ParamPattern = "ib";

    void OnAttackPoint() override;
};

}  // namespace quillfen
