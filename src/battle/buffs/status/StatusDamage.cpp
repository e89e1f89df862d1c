/*
 * Looks up the damage type's row before touching the role, so a failed lookup leaves the role
 * unchanged and the caller gets false. The hit is read without a null check, so callers must pass
 * a real record.
 */
#include "battle/buffs/status/StatusDamage.h"

#include <string>

#include "battle/role/DamageInfo.h"
#include "battle/role/DamageType.h"
#include "battle/role/RoleEntity.h"
#include "config/DamageTypeCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

bool StatusDamage::Deal(RoleEntity& role, const std::shared_ptr<DamageInfo>& hit, std::string_view buffId) {
    const std::string typeName = DamageTypeName(hit->damageType);
    if (!ConfigTables::Get<DamageTypeCfg>(typeName)) {
        engine::Log::Error("Buff", "Buff " + std::string(buffId) + " deals damage of type \"" + typeName +
                                       "\", which has no damage type row; no damage dealt");
        return false;
    }
    role.TakeDamage(hit);
    return true;
}

}  // namespace quillfen
