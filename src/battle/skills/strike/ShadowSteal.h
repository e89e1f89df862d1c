// ShadowSteal: the active skill that strikes the caster's target and up to
// parameter 2 other roles of the target's side drawn at random, each for
// parameter 0 + Attack x (1 + AttackPerc) x parameter 1; every role its
// strike kills heals the caster's weakest living ally by parameter 3 times
// the victim's maximum Health. Without a target the cast is given back.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class RoleEntity;

class ShadowSteal : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "ShadowSteal";
    static constexpr std::string_view ParamPattern = "ffif";

    void OnAttackPoint() override;

private:
    // The living ally of the caster with the lowest share of Health (the first of equals); null for none.
    std::shared_ptr<RoleEntity> WeakestAlly(const RoleEntity& owner) const;
};

}  // namespace quillfen
