// SandStorm (death blast): while on, the moment the role's Health runs out it
// shows its cast effect, plays its cast sound and hits every living enemy
// within parameter 2 world units of the role for parameter 0 + parameter 1
// times the role's maximum Health; at most once per activation, also when the
// blast's own victims hit back while it runs.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class SandStorm : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "SandStorm";
    static constexpr std::string_view ParamPattern = "fff";

    void Activate() override;
    void Deactivate() override;
    // Test seam: the skill's tests read it. False only while armed: between an activation and its blast.
    bool IsTriggered() const { return triggered; }

private:
    void OnHealthDepleted();

    bool triggered = false;
};

}  // namespace quillfen
