/*
 * Finds the battle world behind a role and hands out buffs by row id, treating a missing row as a
 * data error.
 */
#include "battle/skills/support/SupportQueries.h"

#include <string>

#include "battle/role/BuffBase.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillDataError.h"
#include "config/BuffCfg.h"
#include "core/ConfigTables.h"

namespace quillfen {

BattleWorld* SupportQueries::WorldOf(const RoleEntity& role) {
    IBattleWorld* world = role.GetBattleWorld();
    // Callers must test for null: the role may have no world, or one that is not a BattleWorld.
    return world ? world->AsBattleWorld() : nullptr;
}

void SupportQueries::GiveBuffOfRow(const SkillBase& skill, std::string_view buffId, RoleEntity& role) {
    const BuffCfg* row = ConfigTables::Get<BuffCfg>(buffId);
    // Checked before creation, so an unknown id stops the cast with an exception instead of
    // passing silently.
    if (!row) {
        throw SkillDataError("Skill " + skill.GetId() + " names buff \"" + std::string(buffId) +
                             "\", which has no buff row");
    }
    if (std::shared_ptr<BuffBase> buff = BuffBase::Create(row->id)) role.AddBuff(buff);
}

}  // namespace quillfen
