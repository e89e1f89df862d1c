// Pyroblast: the active skill that strikes the caster's living target at its
// attack point: a death mark (the buff row of parameter 5) first, then a hit
// of parameter 0 + Attack x (1 + AttackPerc) x parameter 1. When the marked
// role's Health is used up while the mark is on it, the mark bursts once over
// the caster's other opponents within parameter 4 of it (parameters 2 and 3,
// the attack read at the cast; effect parameter 6).
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class Pyroblast : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Pyroblast";
    static constexpr std::string_view ParamPattern = "fffffbs";

    // Subscribes to nothing.
    void Activate() override;
    // Unhooks the cast only: marks already placed stay and can still burst.
    void Deactivate() override;
    void OnAttackPoint() override;
};

}  // namespace quillfen
