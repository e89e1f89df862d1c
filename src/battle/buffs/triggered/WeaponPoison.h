// WeaponPoison: after each basic-attack hit of its role that was neither
// dodged nor fatal, strikes the target again for 5%, 10% or 15% of the role's
// Attack (for the row's level 1, 2 or 3), with the damage type of its row.
// Changes no property of its role. A row level outside 1 to 3 is a data
// error: logged when the buff is added, and its hits deal nothing extra.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its handler sits on the role's attack skill's onAfterHit from OnAdd
// until it is removed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/buffs/triggered/AttackSkillHook.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class DamageInfo;

class WeaponPoison : public BuffBase {
public:
    static constexpr std::string_view ClassName = "WeaponPoison";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // The attack skill's onAfterHit, with the hit's record: runs HandleHit.
    void OnAfterHit(const std::shared_ptr<DamageInfo>& hit) { HandleHit(hit); }
    void HandleHit(const std::shared_ptr<DamageInfo>& hit);

    // The share of Attack for the row's level; none outside 1 to 3.
    std::optional<float> AttackRatio() const;

protected:
    void OnRemove(bool replaced) override;

private:
    AttackSkillHook<void(const std::shared_ptr<DamageInfo>&)> hitHandler{&SkillBase::onAfterHit};
    // Indexed by level - 1.
    std::array<float, 3> attackRatios{0.05f, 0.1f, 0.15f};
};

}  // namespace quillfen
