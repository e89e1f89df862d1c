// GhostBuff: each time its role's basic attack lands a hit (and once more
// after the spread of a splash), puts the buff "GhostHitBuff_1" on the role's
// current target, which need not be the role just hit. A new one replaces the
// last within its group, so it starts its full time again. Changes no
// property of its role.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its handler sits on the role's attack skill's onHit from OnAdd until
// it is removed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/buffs/triggered/AttackSkillHook.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class GhostBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "GhostBuff";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The attack skill's onHit.
    void OnHit();

protected:
    void OnRemove(bool replaced) override;

private:
    std::string debuffId = "GhostHitBuff_1";
    AttackSkillHook<void()> hitHandler{&SkillBase::onHit};
};

}  // namespace quillfen
