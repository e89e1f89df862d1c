// StoneSkin: while on, the role's Armor is raised by parameter 0. The bonus is
// taken back only by the deactivation that follows an activation, so repeated
// or early deactivations change nothing.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class StoneSkin : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "StoneSkin";
    static constexpr std::string_view ParamPattern = "f";

    void Activate() override;
    void Deactivate() override;
    // Test seam: the skill's tests read whether it is on.
    bool IsActivated() const { return activated; }

private:
    bool activated = false;
};

}  // namespace quillfen
