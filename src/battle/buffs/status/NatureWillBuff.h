// NatureWillBuff: heals its role every second of battle time by its
// modifier's value plus 5 % of the role's maximum Health, however low its
// current Health is; the role's HealPerc scales the whole heal. The
// modifier's property is not read.
//
// Made by the buff factory from a row naming "NatureWillBuff"; owned by the
// role's buff list.
#pragma once

#include <string_view>

#include "battle/buffs/status/SecondCounter.h"
#include "battle/role/BuffBase.h"

namespace quillfen {

class NatureWillBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "NatureWillBuff";
    static constexpr float HealthShare = 0.05f;

    // The base time, then one heal per full second counted; a buff without a
    // modifier heals by the share alone.
    void Tick(int ms) override;

private:
    SecondCounter tickElapsed_;
};

}  // namespace quillfen
