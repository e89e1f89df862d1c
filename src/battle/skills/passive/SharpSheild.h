// SharpSheild (thorns): while on, every hit the role takes from an attacker
// sends parameter 0 of the damage taken back as a plain physical hit that no
// one reflects again. The hit that kills the role is not answered: its
// abilities were cleared before its damage callbacks ran.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string_view>

#include "battle/role/DamageInfo.h"
#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class SharpSheild : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "SharpSheild";
    static constexpr std::string_view ParamPattern = "f";

    void Activate() override;
    void Deactivate() override;
    // The role's onDamaged, with the record of the hit just taken: runs Reflect.
    void OnDamaged(const std::shared_ptr<DamageInfo>& info) { Reflect(info); }
    // Sends the share of one taken hit back to its attacker.
    void Reflect(const std::shared_ptr<DamageInfo>& info);

private:
    // The callback the latest activation put on the role's onDamaged.
    DamageHook::Callback damagedCallback;
};

}  // namespace quillfen
