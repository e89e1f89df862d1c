// GuardBuff: a guard on its holder. It holds the buff's property modifier,
// raises the holder's current Health once by the modifier's value when it is
// added, and answers every basic-attack hit that lands on the holder by
// striking the attacker back for 3% of the holder's maximum Health, as plain
// physical damage that no guard and no thorns answer in turn.
//
// Built by the buff factory under its class name; owned by the holder's buff
// list. Its handler sits on the holder's onHit from OnAdd until it is removed.
#pragma once

#include <memory>
#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class DamageInfo;

class GuardBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "GuardBuff";
    // Share of the holder's maximum Health struck back at each landed hit.
    static constexpr float ReflectRatio = 0.03f;

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // The holder's onHit, with the hit's record: runs HandleHit.
    void OnHit(const std::shared_ptr<DamageInfo>& hit) { HandleHit(hit); }
    // Strikes the attacker of the hit back; a hit without a record or an attacker is ignored.
    void HandleHit(const std::shared_ptr<DamageInfo>& hit);

protected:
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
