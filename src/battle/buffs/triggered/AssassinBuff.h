// AssassinBuff: a stat-modifier buff that also rides its role's basic-attack
// hits. After each hit that dealt its damage and left the target alive it
// strips 5 Armor from the target (from level 2 of its row on; never given
// back), and then, while the target's Armor is at or below the attacker's
// Ignore, strikes it for 15% of its maximum Health as plain physical damage.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its handler sits on the role's attack skill's onAfterHit from OnAdd
// until it is removed.
#pragma once

#include <memory>
#include <string_view>

#include "battle/buffs/status/PropertyChange.h"
#include "battle/buffs/triggered/AttackSkillHook.h"

namespace quillfen {

class DamageInfo;

class AssassinBuff : public PropertyChange {
public:
    static constexpr std::string_view ClassName = "AssassinBuff";
    static constexpr int StripFromLevel = 2;
    static constexpr float ArmorStripped = 5.0f;
    static constexpr float HealthShare = 0.15f;

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // The attack skill's onAfterHit, with the hit's record: runs HandleHit.
    void OnAfterHit(const std::shared_ptr<DamageInfo>& hit) { HandleHit(hit); }
    void HandleHit(const std::shared_ptr<DamageInfo>& hit);

protected:
    void OnRemove(bool replaced) override;

private:
    AttackSkillHook<void(const std::shared_ptr<DamageInfo>&)> hitHandler{&SkillBase::onAfterHit};
};

}  // namespace quillfen
