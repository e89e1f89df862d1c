/*
 * Starts a delayed sequence at the attack point and lets each of its pulses strike one random
 * opponent. The sequence carries only the timing; damage, opponents and strike counts are looked
 * up in the skill at every pulse, so a change in the caster's attack affects the strikes still to
 * come. Pulses without an owner or opponents pass without effect and are not made up for.
 */
#include "battle/skills/area/ThunderStrike.h"

#include <cstdint>

#include "battle/fx/projectiles/DelayProjectileMotion.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

void ThunderStrike::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    // Read before the timer exists: a sequence whose row is broken never starts.
    const std::int32_t periodMs = FloatRounding::RoundHalfEvenToInt(SkillParams::Float(*this, 1) * 1000.0f);
    const std::int32_t pulses = SkillParams::Int(*this, 2);
    ProjectileSystem* projectiles = BattleRuntime::GetOptionalSystem<ProjectileSystem>(ProjectileSystem::ClassName);
    if (!projectiles) {
        engine::Log::Error("Skill", "No projectile system: skill " + GetId() + " strikes nothing");
        return;
    }
    auto sequence =
        std::static_pointer_cast<DelayProjectileMotion>(projectiles->CreateProjectile(ProjectileKind::DelayPrj, ""));
    // Weak, so that a running sequence does not keep the skill alive; once the skill has gone, its
    // pulses do nothing.
    std::weak_ptr<ThunderStrike> self = std::static_pointer_cast<ThunderStrike>(shared_from_this());
    sequence->onArrive += [self] {
        if (const std::shared_ptr<ThunderStrike> skill = self.lock()) skill->OnPulse();
    };
    // The first strike also waits a full period: with parameter 1 at 0.5 the pulses are set for
    // 500 ms, 1000 ms and so on.
    sequence->firstDelayMs = periodMs;
    sequence->intervalMs = periodMs;
    sequence->pulseCount = pulses;
    hitCounts.emplace();
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) casterCamp = owner->GetCamp();
}

void ThunderStrike::OnPulse() {
    const float damage = ScaleByAttack(SkillParams::Float(*this, 3), SkillParams::Float(*this, 4));
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::vector<std::shared_ptr<RoleEntity>> opponents = SkillQueries::GetOpponents(*owner, casterCamp);
    if (opponents.empty()) return;
    const auto index =
        static_cast<std::size_t>(engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(opponents.size())));
    const std::shared_ptr<RoleEntity>& struck = opponents[index];
    if (!struck) return;
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *struck);
    PlayHitSound();
    const std::shared_ptr<DamageInfo> info = CreateDamageInfo(damage);
    if (!hitCounts) hitCounts.emplace();
    const auto [entry, first] = hitCounts->try_emplace(struck, 0);
    // The count still excludes this strike: for a base of 50, a role's first three strikes deal
    // 50, 55 and 60.
    if (!first) info->amount = info->amount * (1.0f + GrowthPerStrike * static_cast<float>(entry->second));
    entry->second += 1;
    struck->TakeDamage(info);
}

}  // namespace quillfen
