// AttackSkillHook: one buff's handler on one callback of its role's basic
// attack (onHit or onAfterHit). Attach hooks the handler onto the skill that
// the role's abilities give as the attack skill at that moment; Detach takes
// it off that same skill again, even when the role's attack skill has been
// swapped meanwhile, so a skill put aside never keeps calling a buff that has
// ended. The skill swapped in is never hooked.
//
// A value member of the hit-riding buffs (GoblinBuff, BeastBuff, GhostBuff,
// AssassinBuff, WeaponPoison); it keeps the skill weakly.
#pragma once

#include <memory>

#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "core/CallbackList.h"

namespace quillfen {

template <class Signature>
class AttackSkillHook {
public:
    using Callbacks = CallbackList<Signature> SkillBase::*;
    using Handler = typename CallbackList<Signature>::Callback;

    explicit AttackSkillHook(Callbacks callbacks) : callbacks_(callbacks) {}

    // Hooks the handler onto the role's current attack skill; nothing when the role has none.
    void Attach(RoleEntity& role, const Handler& handler) {
        Detach();
        const std::shared_ptr<SkillBase>& skill = role.GetAbilities().GetAttackSkill();
        if (!skill) return;
        ((*skill).*callbacks_).Add(handler);
        skill_ = skill;
        handler_ = handler;
    }
    // Unhooks what Attach hooked; a second call changes nothing.
    void Detach() {
        if (const std::shared_ptr<SkillBase> skill = skill_.lock()) ((*skill).*callbacks_).Remove(handler_);
        skill_.reset();
        handler_ = {};
    }

private:
    Callbacks callbacks_;
    std::weak_ptr<SkillBase> skill_;
    Handler handler_;
};

}  // namespace quillfen
