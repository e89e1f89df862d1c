// BenumbBuff: the benumb element status.
// It lowers Accuracy and PowerRegPerc of its role while it lasts and gives both back when it
// ends, however it ends; the amounts belong to the class, not to the row, and
// the row's modifier is never applied. When added it reacts with the other
// element statuses on the role (see OnAdd).
//
// Made by the buff factory from a row naming "BenumbBuff"; owned by the role's buff
// list. The other element statuses find it by that class name.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class BenumbBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "BenumbBuff";
    static constexpr float accuracyDown = 15.0f;
    static constexpr float powerRegPercDown = 0.5f;

    // The base step, the two properties lowered; poison or a frozen status on
    // the role gives one stun and both are cancelled; then, on a slowed role,
    // the benumb ends itself at once (the slow stays).
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // Gives back Accuracy, then PowerRegPerc.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
