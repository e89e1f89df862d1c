// ThunderBall: the active skill that launches one bouncing ball (parameter 0)
// at the caster's living target. Each time the ball reaches a role it hits it
// when it is still alive (parameter 1 + Attack x (1 + AttackPerc) x parameter
// 2, fixed at the launch), then jumps to the nearest living opponent within
// parameter 4 of that role, until parameter 3 bounces are spent or none is near.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

struct ThunderBallFlight;

class ThunderBall : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "ThunderBall";
    static constexpr std::string_view ParamPattern = "sffif";
    static constexpr float BallSpeed = 5.0f;
    // The launch tilt about the caster's own x axis (negative raises the nose).
    static constexpr float LaunchPitchDegrees = -25.0f;
    // No bounce ever reaches this far, whatever the radius.
    static constexpr float MaxBounceDistance = 200.0f;

    // Leaves balls in flight alone.
    void Deactivate() override;
    void OnAttackPoint() override;
    // One arrival of the flight's ball at its target.
    void OnBallArrived(ThunderBallFlight& flight);
};

}  // namespace quillfen
