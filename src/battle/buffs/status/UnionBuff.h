// UnionBuff: raises the five element defences (fire, ice, poison, electric,
// earth) of its role by 30 each while it lasts. A modifier in its row is kept
// by the base but never applied.
//
// Made by the buff factory from a row naming "UnionBuff"; owned by the role's
// buff list.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class UnionBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "UnionBuff";
    static constexpr float DefenceGain = 30.0f;

    // The base step, then +30 on each element defence.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

protected:
    // -30 on each element defence, in the same order.
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
