// JumpBullet: while on, each basic-attack hit may (parameter 1 percent, drawn
// from the shared random source) send a homing projectile (parameter 0) from
// the role's current target on to the nearest other living enemy strictly
// within parameter 3 world units of that target; its arrival deals parameter
// 2 times the role's attack, without a hit check. A bounce sets off no other.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"
#include "battle/skills/passive/BounceShot.h"
#include "core/Camp.h"

namespace quillfen {

class JumpBullet : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "JumpBullet";
    static constexpr std::string_view ParamPattern = "sfff";
    static constexpr float Speed = 12.0f;

    void Activate() override;
    void Deactivate() override;

private:
    void OnAttackHit();
    void OnBounceArrived(const BounceShot& shot);

    // The owner's camp at the latest activation: the bounce looks among its opponents.
    Camp ownerCamp = Camp::None;
};

}  // namespace quillfen
