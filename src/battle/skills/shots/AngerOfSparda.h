// AngerOfSparda: the active skill that, at its attack point, fires a volley
// of homing shots, nose 45 degrees up: one at the caster's living current
// target and the rest (parameter 3 in all) at opponents drawn at random from
// the shared source, each opponent at most once; a draw that falls on a dead
// role is spent and fires nothing. Each shot carries a hit fixed as it leaves
// (parameter 1 + Attack x (1 + AttackPerc) x parameter 2, the caster's bonus
// and penetration); on arrival at a living victim with at least 70% of its
// Health it turns critical, times (1 + the caster's CriticalDamage of that
// moment), with no chance roll, and the row's hit effect and sound follow.
// Parameter 0 is the projectiles' view.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class DamageInfo;
class RoleEntity;

class AngerOfSparda : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "AngerOfSparda";
    static constexpr std::string_view ParamPattern = "sffi";
    static constexpr float Speed = 13.0f;
    // Share of its Health a victim must still have for the hit to turn critical.
    static constexpr float CriticalHealthRatio = 0.7f;

    // One projectile on its way: its victim, its own damage record and the skill.
    struct ShotData {
        std::weak_ptr<RoleEntity> target;
        std::shared_ptr<DamageInfo> damage;
        std::weak_ptr<SkillBase> skill;
    };

    void OnAttackPoint() override;
    // The arrival of one projectile of a volley.
    static void OnShotArrive(const ShotData& data);

private:
    // What every projectile of one volley shares.
    struct Volley {
        std::string path;
        float base = 0.0f;
        float ratio = 0.0f;
    };

    void FireAt(const std::shared_ptr<RoleEntity>& role, const Volley& volley);
};

}  // namespace quillfen
