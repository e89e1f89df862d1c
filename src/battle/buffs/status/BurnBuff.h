// BurnBuff: the burning element status. Every second of battle time it deals
// Fire damage to its role: 4.5 % of the battle's average Health (the first
// damage-over-time modifier), whoever set the role alight. When added it
// thaws a frozen role, and on a slowed role it consumes the slow and spreads
// to the role's allies.
//
// Made by the buff factory from a row naming "BurnBuff" (the spread gives
// "BurnBuff_1"); owned by the role's buff list. The other element statuses
// find it by that class name.
#pragma once

#include <string_view>

#include "battle/buffs/status/DamageOverTimeBuff.h"

namespace quillfen {

class BurnBuff : public DamageOverTimeBuff {
public:
    static constexpr std::string_view ClassName = "BurnBuff";
    static constexpr std::string_view SpreadBuffId = "BurnBuff_1";
    static constexpr std::string_view SpreadEffectPath = "Prefab/VFX/Effect_BurnSpread";
    static constexpr std::string_view SpreadSound = "Battle_BurnSpread";
    static constexpr float healthShare = 0.045f;

protected:
    // A frozen status cancelled, then the spread from a slowed role.
    void React(const std::shared_ptr<RoleEntity>& role) override;
    float TickAmount(float firstModifier, float /*secondModifier*/) const override { return firstModifier * healthShare; }
    DamageType TickDamageType() const override { return DamageType::Fire; }
    std::string_view StatusName() const override { return "burning"; }
};

}  // namespace quillfen
