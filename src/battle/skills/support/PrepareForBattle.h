// PrepareForBattle: the active skill that readies the caster's allies: at most
// parameter 2 other living roles of its side whose own active skill is
// cooling down (drawn at random when there are more) each get parameter 0
// Power and lose parameter 1 times their skill's base cooldown (less their
// CoolDown share) from what remains of it. Its hit effect shows at the caster
// and at every ally it readies; each readied ally is written to the log.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class RoleEntity;

class PrepareForBattle : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "PrepareForBattle";
    static constexpr std::string_view ParamPattern = "ffi";

    void OnAttackPoint() override;

private:
    void SpawnHitEffect(const RoleEntity& role) const;
};

}  // namespace quillfen
