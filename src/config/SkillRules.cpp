/*
 * Looks up a skill row by id and tells a deliberate "no skill" from a configuration mistake by
 * what it logs.
 */
#include "config/SkillRules.h"

#include <string>

#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

SkillCfg* SkillRules::FindSkill(std::string_view skillId) {
    if (skillId == "0") {
        return nullptr;
    }
    if (skillId.empty()) {
        engine::Log::Error("Config", "empty skill id: no skill");
        return nullptr;
    }
    // The row stays the property of ConfigTables; callers must not delete it.
    SkillCfg* row = ConfigTables::Get<SkillCfg>(skillId);
    if (row == nullptr) {
        engine::Log::Error("Config", std::string("Skill cfg not found with id ") + std::string(skillId));
        return nullptr;
    }
    return row;
}

}  // namespace quillfen
