// PropertyDown: a buff that lowers one property of its role by its modifier
// (its own, or its row's) for as long as it lasts, with no floor, and gives
// the amount back when it ends.
//
// Made by the buff factory from a row naming "PropertyDown"; owned by the
// role's buff list.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class PropertyDown : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PropertyDown";

    // The base step, then the modifier subtracted from the role's property value.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Adds the modifier back to the owner's property value.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
