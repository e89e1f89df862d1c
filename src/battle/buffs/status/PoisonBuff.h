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

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class PoisonBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PoisonBuff";
    static constexpr std::string_view SpreadBuffId = "PoisonBuff_1";
    static constexpr std::string_view SpreadEffectPath = "Prefab/VFX/Effect_PoisonSpread";
    static constexpr std::string_view SpreadSound = "Battle_PoisonSpread";
    static constexpr float healthShare = 0.035f;
    static constexpr float attackShare = 0.2f;

    // The base step, a benumb turned into a stun, then the spread from a
    // slowed role; the second counter starts at 0.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The base time, then one damage tick per full second counted.
    void Tick(int ms) override;
    int GetElapsedMs() const { return tickElapsed_.GetElapsedMs(); }

private:
    void DealTickDamage();

    SecondCounter tickElapsed_;
    bool warnedNoModifiers_ = false;
};

}  // namespace quillfen
