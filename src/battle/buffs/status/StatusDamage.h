// StatusDamage: the hits a buff deals of its own accord (burning, poison, a
// drain of Health). They go through RoleEntity::TakeDamage alone, never the
// hit check, so they are never dodged or critical and set off no hit hook.
// A damage type without a row in the damage type table is a data error: it is
// logged and the hit is not dealt, so the fight goes on.
//
// Stateless; called by BurnBuff, PoisonBuff and DynamicOverTime.
#pragma once

#include <memory>
#include <string_view>

namespace quillfen {

class DamageInfo;
class RoleEntity;

class StatusDamage {
public:
    StatusDamage() = delete;

    // The record dealt to the role; false (logged under the buff id) when its
    // damage type has no row.
    static bool Deal(RoleEntity& role, const std::shared_ptr<DamageInfo>& hit, std::string_view buffId);
};

}  // namespace quillfen
