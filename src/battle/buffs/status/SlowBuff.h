// SlowBuff: the slow element status.
// It lowers AttackSpeedPerc and AttackPerc of its role while it lasts and gives both back when it
// ends, however it ends; the amounts belong to the class, not to the row, and
// the row's modifier is never applied. When added it reacts with the other
// element statuses on the role (see OnAdd).
//
// Made by the buff factory from a row naming "SlowBuff"; owned by the role's buff
// list. The other element statuses find it by that class name.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class SlowBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "SlowBuff";
    static constexpr float attackSpeedPercDown = 0.25f;
    static constexpr float attackPercDown = 0.15f;

    // The base step, the two properties lowered, then burning, poison and a
    // benumb on the role cancelled, in that order. A frozen status stays.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Gives back AttackSpeedPerc, then AttackPerc.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
