// PoisonBullet: the active skill that fires one homing bullet (parameter 0)
// at the caster's target; on arrival the target takes the hit and its allies
// close around it are poisoned ("PoisonBuff_1"), the target itself is not.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"
#include "engine/math/Vector.h"

namespace quillfen {

class PoisonBullet : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "PoisonBullet";
    static constexpr std::string_view ParamPattern = "sff";
    static constexpr std::string_view PoisonBuffId = "PoisonBuff_1";
    static constexpr float BulletSpeed = 7.0f;
    // Inclusive, in three dimensions from the target.
    static constexpr float PoisonRadius = 1.8f;
    static constexpr engine::Vector3 LaunchOffset{0.0f, 1.0f, 0.0f};

    void OnAttackPoint() override;
};

}  // namespace quillfen
