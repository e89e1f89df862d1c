// AncientPower: the active skill that transforms its caster until the skill is
// deactivated. Its attack point swaps the caster's basic attack for a new
// skill of the row parameter 1 names and adds parameters 0, 2 and 3 to the
// caster's AttackRange, AttackSpeedPerc and AttackPerc; the deactivation (when
// the role's abilities are cleared: death, leaving the board, a new spawn)
// puts the saved basic attack back and takes the three bonuses off again.
// A cast while the transformation holds spends its cost and cooldown and
// changes nothing else, so the caster's own attack is never lost and the
// bonuses never stack.
// Built by the skill factory under its class name; a role's special skill. It
// holds the saved basic attack while the swap is in force (the attack slot
// holds the replacement).
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class AncientPower : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "AncientPower";
    static constexpr std::string_view ParamPattern = "fkff";

    void OnAttackPoint() override;
    void Deactivate() override;

    // Test seam: the skill's tests read whether the swap is in force.
    bool IsSwapped() const { return isSwapped; }

private:
    std::shared_ptr<SkillBase> savedAttackSkill;
    bool isSwapped = false;
};

}  // namespace quillfen
