// LongShoot: the active skill that, at its attack point, fires one straight
// piercing shot from the caster along its facing: 6 units at 16 units per
// second, then a 300 ms rest. Each opponent it touches is hit once, never
// dodged nor critical: the first by parameter 1 + Attack x (1 + AttackPerc) x
// parameter 2 (fixed at the launch), each later one by (1 - parameter 3)
// times what the one before it took; the row's hit effect and sound follow
// each hit. It needs no target and gives nothing back. Parameter 0 is the
// shot's view, whose collision description gives the shot's shape.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class LongShoot : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "LongShoot";
    static constexpr std::string_view ParamPattern = "sfff";
    static constexpr float Distance = 6.0f;
    static constexpr float Speed = 16.0f;
    static constexpr int LingerMs = 300;

    void OnAttackPoint() override;
};

}  // namespace quillfen
