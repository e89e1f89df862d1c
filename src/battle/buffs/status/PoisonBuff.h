// PoisonBuff: the poison element status. Every second of battle time it deals
// Poison damage to its role: 3.5 % of the battle's average Health plus 20 %
// of its average attack (the two damage-over-time modifiers), whoever
// poisoned the role. When added it turns a benumb into a stun, and on a
// slowed role it consumes the slow and spreads to the role's allies.
//
// Made by the buff factory from a row naming "PoisonBuff" (the spread gives
// "PoisonBuff_1"); owned by the role's buff list. The other element statuses
// find it by that class name.
#pragma once

#include <string_view>

#include "battle/buffs/status/DamageOverTimeBuff.h"

namespace quillfen {

class PoisonBuff : public DamageOverTimeBuff {
public:
    static constexpr std::string_view ClassName = "PoisonBuff";
    static constexpr std::string_view SpreadBuffId = "PoisonBuff_1";
    static constexpr std::string_view SpreadEffectPath = "Prefab/VFX/Effect_PoisonSpread";
    static constexpr std::string_view SpreadSound = "Battle_PoisonSpread";
    static constexpr float healthShare = 0.035f;
    static constexpr float attackShare = 0.2f;

protected:
    // A benumb turned into a stun, then the spread from a slowed role.
    void React(const std::shared_ptr<RoleEntity>& role) override;
    // Each share first, then the sum, in single precision.
    float TickAmount(float firstModifier, float secondModifier) const override {
        const float healthPart = firstModifier * healthShare;
        const float attackPart = secondModifier * attackShare;
        return healthPart + attackPart;
    }
    DamageType TickDamageType() const override { return DamageType::Poison; }
    std::string_view StatusName() const override { return "poison"; }
};

}  // namespace quillfen
