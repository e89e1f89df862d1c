/*
 * Finds the caster's living allies whose active skill is cooling down, drops random ones until the
 * allowed number is left, then gives each Power and shortens its cooldown. CoolingActionSkill
 * decides who qualifies, and the final loop relies on that test when it dereferences the active
 * skill. Cooldowns are whole milliseconds, while the skill row holds seconds.
 */
#include "battle/skills/support/PrepareForBattle.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/support/SupportQueries.h"
#include "battle/world/BattleWorld.h"
#include "config/SkillCfg.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "Skill";

// The ally's active skill, when it is one that a cast puts on cooldown and it is cooling down.
ActionSkill* CoolingActionSkill(const std::shared_ptr<RoleEntity>& role) {
    if (!SkillQueries::IsAlive(role)) return nullptr;
    // The cast gives null both for an empty slot and for an active skill of another kind, so
    // neither qualifies.
    auto* skill = dynamic_cast<ActionSkill*>(role->GetAbilities().GetActiveSkill().get());
    return skill && skill->GetCooldown() >= 1 ? skill : nullptr;
}

// Takes a 64-bit value so that the caller's subtraction cannot overflow before the result is
// brought back into int range.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

void PrepareForBattle::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const float power = SkillParams::Float(*this, 0);
    const float share = SkillParams::Float(*this, 1);
    // A negative count readies nobody, like 0.
    const std::int32_t most = std::max<std::int32_t>(0, SkillParams::Int(*this, 2));
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    // Shown before the world is looked up, so the caster's effect appears even when no ally can be
    // readied.
    SpawnHitEffect(*caster);
    BattleWorld* world = SupportQueries::WorldOf(*caster);
    if (!world) return;

    BattleWorld::RoleList allies = world->GetRoles(caster->GetCamp());
    // The caster's own cooldown is never shortened by this skill.
    allies.erase(std::remove(allies.begin(), allies.end(), caster), allies.end());
    BattleWorld::RoleList candidates;
    for (const std::shared_ptr<RoleEntity>& role : allies) {
        if (CoolingActionSkill(role)) candidates.push_back(role);
    }
    // Dropping instead of picking keeps the rest in the world's order: 5 candidates with a limit
    // of 2 lose three, and a limit of 0 empties the list.
    while (static_cast<std::int32_t>(candidates.size()) > most) {
        const auto drop = static_cast<std::size_t>(
            engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drop));
    }

    for (const std::shared_ptr<RoleEntity>& ally : candidates) {
        engine::Log::Info(Channel, "恢复冷却");
        ally->GetProperties().AddCurrentValue(PropertyId::Power, power);
        SkillBase& skill = *ally->GetAbilities().GetActiveSkill();
        const int remaining = skill.GetCooldown();
        const float base = static_cast<float>(FloatRounding::RoundHalfEvenToInt(skill.GetCfg().cooldown * 1000.0f));
        // CoolDown is taken as a fraction here, not as the percentage a cast reads.
        const float factor = std::max(0.0f, 1.0f - ally->GetPropertyValue(PropertyId::CoolDown));
        // For a cooldown of 8 s, base is 8000; a CoolDown of 0.25 scales it to 6000, and a share
        // of 0.5 takes off 3000. With 5000 remaining, 2000 is left. A CoolDown of 1 or more makes
        // the factor 0, so nothing is taken off.
        const float scaled = factor * base;
        const std::int32_t reduction = FloatRounding::RoundHalfEvenToInt(share * scaled);
        // No floor: a skill taken below 0 is simply ready.
        skill.SetCooldown(ClampToInt(static_cast<std::int64_t>(remaining) - reduction));
        SpawnHitEffect(*ally);
    }
}

void PrepareForBattle::SpawnHitEffect(const RoleEntity& role) const {
    // A row that names no hit effect ("0") shows none.
    if (GetHitEffectPath() != "0") SkillQueries::SpawnEffectAt(GetHitEffectPath(), role);
}

}  // namespace quillfen
