// ShadowBreak: the active skill that, at its attack point, fires one straight
// piercing shot from the caster along its facing: 3.5 units at 6 units per
// second, then a 1000 ms rest. Each opponent it touches is hit once by
// parameter 1 + Attack x (1 + AttackPerc) x parameter 2, fixed at the launch,
// never dodged nor critical, shows the row's hit effect, and when it survives
// is stunned ("StunBuff_1") for parameter 2 seconds: the attack ratio is also
// the stun time. The hit sound follows. It needs no target and gives nothing
// back. Parameter 0 is the shot's view, whose collision description gives the
// shot's shape.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class ShadowBreak : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "ShadowBreak";
    static constexpr std::string_view ParamPattern = "sff";
    static constexpr std::string_view StunBuffId = "StunBuff_1";
    static constexpr float Distance = 3.5f;
    static constexpr float Speed = 6.0f;
    static constexpr int LingerMs = 1000;

    void OnAttackPoint() override;
};

}  // namespace quillfen
