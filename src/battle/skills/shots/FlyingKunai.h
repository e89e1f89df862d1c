// FlyingKunai: the active skill that, at its attack point, throws one homing
// kunai at the opponent with the most current Health, wherever it stands (the
// first in the world's list among equals; never one at 0). On arrival the
// target is stunned ("StunBuff_1" for parameter 3 seconds; 0 or less: the
// buff row's own time) and then hit by parameter 1 + Attack x (1 + AttackPerc)
// x parameter 2, fixed at the throw, never dodged nor critical; the row's hit
// effect and sound follow even when the target died meanwhile. With nobody to
// throw at the cast ends, its cost spent. Parameter 0 is the kunai's view.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class RoleEntity;

class FlyingKunai : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "FlyingKunai";
    static constexpr std::string_view ParamPattern = "sfff";
    static constexpr std::string_view StunBuffId = "StunBuff_1";
    static constexpr float Speed = 9.0f;

    void OnAttackPoint() override;

    // The opponent of the caster with the most current Health above 0, or null.
    std::shared_ptr<RoleEntity> ChooseTarget() const;

private:
    // The arrival of one kunai with the values of its throw.
    void OnKunaiArrived(const std::shared_ptr<RoleEntity>& target, float amount, std::int32_t stunMs) const;
};

}  // namespace quillfen
