// DynamicUpOverTime: every second of battle time it adds its modifier's value
// to the current value of its modifier's property on its own role, up to the
// property's value: Health as a heal (scaled by HealPerc, with its number and
// effect), any other pool (Power, for instance) filled. Its end takes nothing back.
//
// Made by the buff factory from a row naming "DynamicUpOverTime"; owned by
// the role's buff list.
#pragma once

#include <string_view>

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class DynamicUpOverTime : public BuffBase {
public:
    static constexpr std::string_view ClassName = "DynamicUpOverTime";

    // The base step; a buff without a modifier is logged and does nothing.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The base time, then one restore per full second counted. A property the
    // role holds no value of (so no maximum) is logged once and left alone.
    void Tick(int ms) override;

private:
    void Act();

    SecondCounter tickElapsed_;
    bool warnedNoValue_ = false;
};

}  // namespace quillfen
