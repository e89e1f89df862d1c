// PropertyChange: a buff that changes one property of its role by its
// modifier (its own, or its row's) for as long as it lasts; a negative value
// lowers the property. The base of the taunt, the observer, beast and
// assassin buffs, which run this add and this undo first in their own.
//
// Made by the buff factory from a row naming "PropertyChange"; owned by the
// role's buff list.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class PropertyChange : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PropertyChange";

    // The base step, then the modifier added to the role's property value.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Takes the modifier back off the owner's property value.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
