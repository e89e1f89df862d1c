/*
 * Gives the passives null-tolerant access to their owner's attack and target, looked up afresh at
 * each call, and the log line for bad parameters.
 */
#include "battle/skills/core/PassiveSkill.h"

#include <string>

#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "engine/core/Log.h"

namespace quillfen {

SkillBase* PassiveSkill::OwnerAttackSkill() const {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    return role ? role->GetAbilities().GetAttackSkill().get() : nullptr;
}

std::shared_ptr<RoleEntity> PassiveSkill::OwnerTarget() const {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    TargetSelector* selector = role ? role->GetTargetSelector() : nullptr;
    return selector ? selector->GetTarget() : nullptr;
}

// The error text already names the skill and entry, so a line reads like "Skill 7 has no parameter
// 3; JumpBullet hit stopped".
void PassiveSkill::ReportDataError(std::string_view name, const SkillDataError& error) const {
    engine::Log::Error("Skill", std::string(error.what()) + "; " + std::string(name) + " stopped");
}

}  // namespace quillfen
