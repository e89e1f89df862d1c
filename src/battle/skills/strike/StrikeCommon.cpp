/*
 * Reads a skill's owner, target and parameters and turns them into what a strike needs at its
 * attack point. The functions keep no state, so each answer reflects the fight at the moment of
 * the call. Missing links on the way (owner, selector, world, position) yield null, an empty list
 * or false instead of an error.
 */
#include "battle/skills/strike/StrikeCommon.h"

#include "battle/role/BuffBase.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "core/FloatRounding.h"
#include "engine/math/Vector.h"

namespace quillfen {

std::shared_ptr<RoleEntity> StrikeCommon::LivingTarget(const SkillBase& skill) {
    // The local shared pointer keeps the owner, and with it the raw selector pointer, alive for
    // the rest of the function.
    const std::shared_ptr<RoleEntity> owner = skill.GetOwner();
    const TargetSelector* selector = owner ? owner->GetTargetSelector() : nullptr;
    if (!selector) return nullptr;
    std::shared_ptr<RoleEntity> target = selector->GetTarget();
    return SkillQueries::IsAlive(target) ? target : nullptr;
}

float StrikeCommon::BlowAmount(const SkillBase& skill) {
    const float base = SkillParams::Float(skill, 0);
    const float ratio = SkillParams::Float(skill, 1);
    return skill.ScaleByAttack(base, ratio);
}

std::vector<std::shared_ptr<RoleEntity>> StrikeCommon::OwnSide(const RoleEntity& caster) {
    const IBattleWorld* world = caster.GetBattleWorld();
    if (!world) return {};
    // Any camp other than Player gets the monster list.
    return caster.GetCamp() == Camp::Player ? world->GetPlayerRoles() : world->GetMonsterRoles();
}

bool StrikeCommon::IsWithin(const RoleEntity& caster, const RoleEntity& role, float radius) {
    const std::optional<engine::Vector3> centre = SkillQueries::PositionOf(caster);
    const std::optional<engine::Vector3> position = SkillQueries::PositionOf(role);
    if (!centre || !position) return false;
    // Written so that a radius that is not a number reaches nobody.
    return engine::Vector3::Distance(*position, *centre) <= radius;
}

std::int32_t StrikeCommon::StunMs(float seconds) {
    // Exact halves go to the even neighbour: 0.0625 s is 62.5 and gives 62, 0.1875 s is 187.5 and
    // gives 188.
    return FloatRounding::RoundHalfEvenToInt(seconds * 1000.0f);
}

void StrikeCommon::Stun(RoleEntity& role, std::int32_t durationMs) {
    if (std::shared_ptr<BuffBase> stun = BuffBase::Create(StunBuffId, durationMs)) role.AddBuff(stun);
}

}  // namespace quillfen
