// TauntBuff: a PropertyChange that also sets its role's taunt flag while it
// lasts and, when added, draws every enemy that has the role within its own
// attack range: each gets telegram 20000 and takes the taunting role as its
// target at once. While the flag is set, an enemy choosing among the roles in
// its range takes the taunting one first.
//
// Made by the buff factory from a row naming "TauntBuff"; owned by the role's
// buff list. Target selection reads the flag.
#pragma once

#include <string_view>

#include "battle/buffs/status/PropertyChange.h"

namespace quillfen {

class TauntBuff : public PropertyChange {
public:
    static constexpr std::string_view ClassName = "TauntBuff";

    // The modifier, the taunt flag, then telegram 20000 to the enemies in range.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // The modifier back; the flag cleared unless a buff of the same group takes over.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
