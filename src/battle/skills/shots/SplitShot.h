// SplitShot: the active skill that, at its attack point, fires homing arc
// projectiles from the caster, nose 45 degrees up: one at its current target
// and one at each of up to parameter 3 other opponents, drawn at random from
// the shared source without repetition (all of them, in the world's order and
// with no draw, when there are no more). Every hit of the cast deals the same
// damage, parameter 1 + Attack x (1 + AttackPerc) x parameter 2 fixed at the
// attack point (SplitShotArrival). Parameter 0 is the projectiles' view.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class RoleEntity;

class SplitShot : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "SplitShot";
    static constexpr std::string_view ParamPattern = "sffi";
    static constexpr float Speed = 9.0f;

    void OnAttackPoint() override;

    // The victims of a cast with `extra` other opponents: the current target
    // first (when there is one), then the others; draws from the shared source.
    std::vector<std::shared_ptr<RoleEntity>> ChooseVictims(std::int32_t extra) const;
};

}  // namespace quillfen
