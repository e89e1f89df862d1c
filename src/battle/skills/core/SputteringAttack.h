// SputteringAttack: the ranged basic attack whose shot splashes. At each
// attack point it launches one homing projectile at the role's current target
// (parameter 0: its resource path); at the arrival the target takes the
// ordinary basic-attack hit, then every other living enemy within parameter 3
// world units of the attacker takes a plain physical hit of parameter 2 times
// the attacker's attack, and onHit runs once more.
// Built by the skill factory under its class name; owned by the role's abilities.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/AttackSkill.h"
#include "battle/skills/core/SplashShot.h"

namespace quillfen {

class SputteringAttack : public AttackSkill {
public:
    static constexpr std::string_view ClassName = "SputteringAttack";
    static constexpr std::string_view ParamPattern = "s-ff";
    static constexpr float Speed = 9.0f;

    void OnAttackPoint() override;

private:
    void OnProjectileArrived(const SplashShot& shot);
    // The splash of one arrival; none when the attacker has no view to measure from.
    void Splash(const SplashShot& shot, const std::shared_ptr<RoleEntity>& mainTarget);
};

}  // namespace quillfen
