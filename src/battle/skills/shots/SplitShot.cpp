/*
 * Chooses the victims of a cast and sends each of them a homing projectile. The attack point fills
 * one shared cast record with the skill and the damage, and each projectile's arrival handler
 * holds that record together with its own victim. All parameters are read before the first launch,
 * so a bad row entry stops the cast with nothing in flight.
 */
#include "battle/skills/shots/SplitShot.h"

#include <algorithm>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/ShotSupport.h"
#include "battle/skills/shots/SplitShotArrival.h"
#include "engine/core/Random.h"

namespace quillfen {

void SplitShot::OnAttackPoint() {
    auto cast = std::make_shared<SplitShotCast>();
    cast->skill = weak_from_this();
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the split shot", [this, &cast] {
        const std::int32_t extra = SkillParams::Int(*this, 3);
        cast->damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        const std::string path = SkillParams::Text(*this, 0);
        // The draws happen before the caster's transform is checked, so a caster without a view
        // still uses up random numbers. Moving this line would change what later users of the
        // shared source receive.
        const std::vector<std::shared_ptr<RoleEntity>> victims = ChooseVictims(extra);
        const LogicTransformLerp* from = ShotSupport::CasterTransform(*this);
        if (!from) return;
        for (const std::shared_ptr<RoleEntity>& victim : victims) {
            // A dead victim still gets its projectile; one off the board has nothing to home on.
            if (!victim || !SkillQueries::HasView(*victim)) continue;
            SplitShotArrival arrival;
            arrival.victim = victim;
            // Each arrival shares the record, which therefore lives until the last handler holding
            // it is gone.
            arrival.cast = cast;
            HomingLaunch::Shot shot = ShotSupport::FromCaster(*from, engine::Vector3::Zero(), true);
            shot.path = path;
            shot.speed = Speed;
            shot.target = victim;
            HomingLaunch::Launch(*this, shot, [arrival] { arrival.OnArrive(); });
        }
    });
}

std::vector<std::shared_ptr<RoleEntity>> SplitShot::ChooseVictims(std::int32_t extra) const {
    std::vector<std::shared_ptr<RoleEntity>> victims;
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return victims;
    // The current target is taken whatever its state; without one only the others fly.
    const std::shared_ptr<RoleEntity> target = ShotSupport::CurrentTarget(*this);
    if (target) victims.push_back(target);
    std::vector<std::shared_ptr<RoleEntity>> pool = SkillQueries::GetOpponents(*owner, owner->GetCamp());
    if (target) {
        // The current target already has its place in the list; left in the pool it could be drawn
        // again and get two projectiles.
        if (const auto found = std::find(pool.begin(), pool.end(), target); found != pool.end()) pool.erase(found);
    }
    // The size is made signed so that a negative extra compares correctly: -1 fails this test and
    // skips the loop below, leaving just the current target.
    if (static_cast<std::int64_t>(pool.size()) <= extra) {
        victims.insert(victims.end(), pool.begin(), pool.end());
        return victims;
    }
    // Here the pool holds more roles than extra, so it cannot run empty. With 5 in the pool and
    // extra 2, the first draw is among 5 and the second among the remaining 4.
    for (std::int32_t i = 0; i < extra; ++i) {
        const auto index =
            static_cast<std::size_t>(engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(pool.size())));
        victims.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return victims;
}

}  // namespace quillfen
