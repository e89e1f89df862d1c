// StunBuff: holds its role in the stunned state (no moving, attacking or
// casting) by setting the role's stun flag while it lasts. Its time is cut by
// the role's StateRefuse: the role keeps at most nine tenths of the time it
// was given. Skills, the element reactions and the goblin buff stun a role by
// the buff id "StunBuff_1", mostly with a duration in milliseconds.
//
// Made by the buff factory from a row naming "StunBuff"; owned by the role's
// buff list. The behaviour states read the flag.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class StunBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "StunBuff";
    // The buff id every stun of the battle is made from.
    static constexpr std::string_view StunBuffId = "StunBuff_1";
    // The largest share of the given time a role is held.
    static constexpr float MaxTimeFactor = 0.9f;

    // The base step, the time shortened, then the stun flag set. A stun cut to
    // nothing by a StateRefuse of 1 or more ends at once instead of holding
    // the role for good.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Clears the flag, unless a stun of the same group takes over at once.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
