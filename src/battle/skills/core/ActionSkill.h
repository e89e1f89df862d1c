// ActionSkill: the base of the active skills, the special skill a role casts
// by itself once its Power is full and the skill is off cooldown. The cast
// plays the "Skill" animation and hooks the skill's attack point onto the
// role's "AttackPoint" event; the attack point (which a subclass runs first in
// its own override) shows the cast effect and sound, unhooks, spends 100 Power
// and starts the cooldown from SkillCfg column 8 and the role's CoolDown
// percentage. A subclass that finds nothing to act on may give the cost back.
//
// Subclasses are built by the skill factory under their class names and owned
// by the role's abilities; the idle state casts them through TryCastSpecial.
#pragma once

#include <memory>

#include "battle/role/SkillBase.h"

namespace quillfen {

class ActionSkill : public SkillBase, public std::enable_shared_from_this<ActionSkill> {
public:
    static constexpr float CrossFadeSeconds = 0.15f;
    static constexpr float PowerCost = 100.0f;
    // The CoolDown percentage never cuts a cooldown below this share.
    static constexpr float CooldownFloor = 0.5f;

    ActionSkill() { SetKind(SkillKind::active); }

    void Cast() override;
    // Cast effect and sound, unhooking, the Power cost and the cooldown; subclasses then act.
    void OnAttackPoint() override;
    // Takes out the attack-point handler of a cast that never reached its attack point.
    void Deactivate() override;
    // 100 Power back (to the ceiling) and ready again at once.
    void RefundCast();

    // Milliseconds of cooldown for the row's seconds and the role's CoolDown percentage.
    static int CooldownMs(float seconds, float coolDownPercent);

private:
    void Unhook();
};

}  // namespace quillfen
