// DoubleStrike: the active skill that strikes the role's current target at
// every "AttackPoint" of its cast animation until "ActionDone", for parameter
// 0 + Attack x (1 + AttackPerc) x parameter 1 each, charging 100 Power and
// the full cooldown (the CoolDown property plays no part) at every strike.
// It keeps its own hooks, so it derives from the skill base itself.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/role/SkillBase.h"

namespace quillfen {

class DoubleStrike : public SkillBase {
public:
    static constexpr std::string_view ClassName = "DoubleStrike";
    static constexpr std::string_view ParamPattern = "ff";
    static constexpr float CrossFadeSeconds = 0.15f;
    static constexpr float PowerCost = 100.0f;

    DoubleStrike() { SetKind(SkillKind::active); }

    // The "Skill" animation and both hooks; it charges nothing itself.
    void Cast() override;
    // Takes both hooks out (one copy of each).
    void Deactivate() override;
    // One strike; the handler stays hooked.
    void OnAttackPoint() override;
    // Takes both hooks out (one copy of each).
    void OnActionDone();

private:
    void Unhook();
};

}  // namespace quillfen
