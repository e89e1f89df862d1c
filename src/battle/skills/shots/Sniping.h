// Sniping: the active skill that, at its attack point, fires one fast homing
// shot from half a unit above the caster, nose 45 degrees up, at its current
// target. The damage (parameter 1 + Attack x (1 + AttackPerc) x parameter 2)
// is fixed as it leaves; on arrival the hit ignores all positive defence and
// rolls its own critical (SnipingArrival). With no living target to shoot at,
// the cast is given back: 100 Power and no cooldown. Parameter 0 is the
// projectile's view; the hit effect (column 11) ends the flight.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"
#include "engine/math/Vector.h"

namespace quillfen {

class Sniping : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Sniping";
    static constexpr std::string_view ParamPattern = "sff";
    static constexpr float Speed = 13.0f;
    static constexpr engine::Vector3 LaunchOffset{0.0f, 0.5f, 0.0f};

    void OnAttackPoint() override;
};

}  // namespace quillfen
