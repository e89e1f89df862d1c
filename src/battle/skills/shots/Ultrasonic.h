// Ultrasonic: the active skill that, at its attack point, sends one straight
// piercing wave from the caster along its facing: 3.5 units at 6 units per
// second, then a 1000 ms rest touching nothing. Each opponent it touches is
// hit once by parameter 1 + Attack x (1 + AttackPerc) x parameter 2, fixed at
// the launch, never dodged nor critical, with the row's hit effect and sound.
// It needs no target and gives nothing back. Parameter 0 is the wave's view,
// whose collision description gives the wave's shape.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class Ultrasonic : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Ultrasonic";
    static constexpr std::string_view ParamPattern = "sff";
    static constexpr float Distance = 3.5f;
    static constexpr float Speed = 6.0f;
    static constexpr int LingerMs = 1000;

    void OnAttackPoint() override;
};

}  // namespace quillfen
