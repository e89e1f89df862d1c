// FrozenBuff: the frozen element status.
// It lowers Critical and Dodge of its role while it lasts and gives both back when it
// ends, however it ends; the amounts belong to the class, not to the row, and
// the row's modifier is never applied. When added it reacts with the other
// element statuses on the role (see OnAdd).
//
// Made by the buff factory from a row naming "FrozenBuff"; owned by the role's buff
// list. The other element statuses find it by that class name.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class FrozenBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "FrozenBuff";
    static constexpr float criticalDown = 15.0f;
    static constexpr float dodgeDown = 15.0f;

    // The base step, the two properties lowered, then burning cancelled and a
    // benumb turned into a stun (the stun first, then the benumb cancelled).
    // A slow or poison stays.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Gives back Critical, then Dodge.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
