// DynamicOverTime: every second of battle time it takes its modifier's value
// from the current value of its modifier's property on its own role: Health
// as damage of the row's damage type, dealt in the role's own name; any other
// pool (Power, for instance) drained, not below 0. Its end gives nothing back.
//
// Made by the buff factory from a row naming "DynamicOverTime"; owned by the
// role's buff list.
#pragma once

#include <string_view>

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class DynamicOverTime : public BuffBase {
public:
    static constexpr std::string_view ClassName = "DynamicOverTime";

    // The base step; a buff without a modifier is logged and does nothing.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The base time, then one drain per full second counted.
    void Tick(int ms) override;

private:
    void Act();

    SecondCounter tickElapsed_;
};

}  // namespace quillfen
