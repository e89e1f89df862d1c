// GoblinBuff: counts the hits its role's basic attack lands on each enemy,
// in a GoblinBuffTarget on that enemy shared with every other goblin. The hit
// that completes the count strikes the target for 30% of its maximum Health
// (the damage type of this buff's row) and stuns it for 1500 ms, shortened by
// the stun's own rule. Dodged hits and hits on a dead or killed target do not
// count. Changes no property of its role.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its handler sits on the role's attack skill's onAfterHit from OnAdd
// until it is removed.
#pragma once

#include <memory>
#include <string_view>

#include "battle/buffs/triggered/AttackSkillHook.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class DamageInfo;

class GoblinBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "GoblinBuff";
    static constexpr std::string_view StunId = "StunBuff_1";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // The attack skill's onAfterHit, with the hit's record: runs HandleHit.
    void OnAfterHit(const std::shared_ptr<DamageInfo>& hit) { HandleHit(hit); }
    void HandleHit(const std::shared_ptr<DamageInfo>& hit);

protected:
    void OnRemove(bool replaced) override;

private:
    int stunMs = 1500;
    float healthRatio = 0.3f;
    AttackSkillHook<void(const std::shared_ptr<DamageInfo>&)> hitHandler{&SkillBase::onAfterHit};
};

}  // namespace quillfen
