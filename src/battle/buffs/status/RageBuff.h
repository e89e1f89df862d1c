// RageBuff: fills its role's Power meter by 100 (up to its maximum) the
// moment it is added. What it put in stays: its end takes nothing back.
//
// Made by the buff factory from a row naming "RageBuff"; owned by the role's
// buff list.
#pragma once

#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class RageBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "RageBuff";
    static constexpr float PowerGain = 100.0f;

    // The base step, then +100 current Power (the Power listeners hear of it).
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
};

}  // namespace quillfen
