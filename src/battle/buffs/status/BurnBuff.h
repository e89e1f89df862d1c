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

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class BurnBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "BurnBuff";
    static constexpr std::string_view SpreadBuffId = "BurnBuff_1";
    static constexpr std::string_view SpreadEffectPath = "Prefab/VFX/Effect_BurnSpread";
    static constexpr std::string_view SpreadSound = "Battle_BurnSpread";
    static constexpr float healthShare = 0.045f;

    // The base step, a frozen status cancelled, then the spread from a slowed
    // role; the second counter starts at 0.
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
