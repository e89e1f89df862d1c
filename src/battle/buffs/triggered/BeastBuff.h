// BeastBuff: a stat-modifier buff that also puts the buff "HealDownBuff" on
// the target of each of its role's basic-attack hits that was neither dodged
// nor fatal, unless that target carries a goblin count (GoblinBuffTarget).
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its handler sits on the role's attack skill's onAfterHit from OnAdd
// until it is removed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/buffs/status/PropertyChange.h"
#include "battle/buffs/triggered/AttackSkillHook.h"

namespace quillfen {

class DamageInfo;

class BeastBuff : public PropertyChange {
public:
    static constexpr std::string_view ClassName = "BeastBuff";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // The attack skill's onAfterHit, with the hit's record: runs HandleHit.
    void OnAfterHit(const std::shared_ptr<DamageInfo>& hit) { HandleHit(hit); }
    void HandleHit(const std::shared_ptr<DamageInfo>& hit);

protected:
    void OnRemove(bool replaced) override;

private:
    AttackSkillHook<void(const std::shared_ptr<DamageInfo>&)> hitHandler{&SkillBase::onAfterHit};
    std::string debuffId = "HealDownBuff";
};

}  // namespace quillfen
