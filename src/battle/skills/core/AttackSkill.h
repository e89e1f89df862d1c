// AttackSkill: the base of every role's basic attack. It plays the role's
// "Attack" animation and hooks the attack-point operation of the concrete kind
// onto the role's "AttackPoint" animation event (Cast); it gives the kinds the
// closing step of every attack point (cast effect and sound, unhooking, the
// attack interval from the role's attack speed as the new cooldown) and the
// resolution of one basic-attack hit on one target: dodge, damage, hit effect,
// Power gain, hit sound, life steal and the skill's hooks around the hit.
//
// Built by the skill factory from the row that RoleCfg.attackSkillId names and
// owned by the role's abilities; the idle state casts it, the role's
// animation-event table runs its attack point, passives and buffs subscribe to
// its hooks. The kinds (MeleeAttack, ProjectileAttack, SputteringAttack)
// override OnAttackPoint and end it with AttackSkill::OnAttackPoint.
#pragma once

#include <memory>

#include "battle/role/SkillBase.h"

namespace quillfen {

class DamageInfo;
class RoleEntity;

class AttackSkill : public SkillBase, public std::enable_shared_from_this<AttackSkill> {
public:
    static constexpr float CrossFadeSeconds = 0.1f;
    // The attack interval never falls below this share of the role's attack speed.
    static constexpr float IntervalFloor = 0.4f;
    // A dodged hit still gives the attacker this share of its Power gain.
    static constexpr float DodgePowerShare = 0.8f;

    AttackSkill() { SetKind(SkillKind::active); }

    // "Attack" animation at 1 + AttackSpeedPerc, and one more attack-point handler.
    void Cast() override;
    // The closing step of every kind's attack point.
    void OnAttackPoint() override;
    // Takes out every attack-point handler a cast of this skill left behind, so
    // a role cleared mid-swing strikes nothing at its next "AttackPoint".
    void Deactivate() override;

    // One basic-attack hit on the target; the outcome is written into the record.
    void ResolveHit(const std::shared_ptr<DamageInfo>& info, const std::shared_ptr<RoleEntity>& target);

    // Milliseconds between attacks for a role's attack speed (seconds per
    // attack) and attack-speed bonus. A bonus at or below -1 stops the role's
    // attacks: the interval is held at the largest int.
    static int AttackInterval(float attackSpeed, float attackSpeedPerc);

protected:
    // The record of one attack point: 100% of the owner's attack, the skill's damage type.
    std::shared_ptr<DamageInfo> CreateAttackDamage() const;
    // The owner's current target, or null.
    std::shared_ptr<RoleEntity> CurrentTarget() const;
    // The attacker's Power gain for one hit (before the dodge share).
    static float PowerGain(const RoleEntity& attacker);
};

}  // namespace quillfen
