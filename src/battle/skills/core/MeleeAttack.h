// MeleeAttack: the close-combat basic attack. At each attack point it strikes
// the role's current target at once for 100% of the role's attack, wherever
// that target stands by now; everything else is AttackSkill's.
// Built by the skill factory under its class name; owned by the role's abilities.
#pragma once

#include <string_view>

#include "battle/skills/core/AttackSkill.h"

namespace quillfen {

class RoleCfg;

class MeleeAttack : public AttackSkill {
public:
    static constexpr std::string_view ClassName = "MeleeAttack";

    // The role fights in melee: its row's basic attack skill builds a MeleeAttack (false when the skill row is
    // missing). The data checks, the scripted players and the reach tests all ask this one question.
    static bool IsMeleeRole(const RoleCfg& role);

    // Target and record first, then onAttack, the strike on a living target, the closing step.
    void OnAttackPoint() override;
};

}  // namespace quillfen
