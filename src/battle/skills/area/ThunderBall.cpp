/*
 * Launches a ball at the caster's target and steers it from role to role. The attack point fills a
 * flight record, spawns the ball and hooks an arrival handler that owns the record. Each arrival
 * goes through that handler to OnBallArrived, which hits the reached role, then either finishes
 * the ball or gives it a new target. Parameters and damage are read once at the launch, so later
 * changes to the caster's attack do not alter a ball in flight.
 */
#include "battle/skills/area/ThunderBall.h"

#include <memory>
#include <optional>

#include "battle/fx/projectiles/ElasticProjectileMotion.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/CampRoles.h"
#include "battle/skills/area/ThunderBallFlight.h"
#include "battle/skills/core/RoleTransformLink.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "engine/core/Log.h"

namespace quillfen {

void ThunderBall::Deactivate() {
    ActionSkill::Deactivate();
}

void ThunderBall::OnAttackPoint() {
    auto flight = std::make_shared<ThunderBallFlight>();
    flight->skill = std::static_pointer_cast<ThunderBall>(shared_from_this());
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    const std::shared_ptr<RoleEntity> target =
        owner && owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    flight->target = target;
    // Read before anything is spent: a table error leaves the cast untouched.
    flight->damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
    flight->maxBounces = SkillParams::Int(*this, 3);
    flight->bounceRadius = SkillParams::Float(*this, 4);

    IRoleView* view = owner ? owner->GetLogicGameObject() : nullptr;
    ProjectileSystem* projectiles = BattleRuntime::GetOptionalSystem<ProjectileSystem>(ProjectileSystem::ClassName);
    // If one of these is lacking, nothing is launched, yet the base call at the end still spends
    // the Power and starts the cooldown.
    if (SkillQueries::IsAlive(target) && SkillQueries::HasView(*target) && view && projectiles) {
        const std::string path = SkillParams::Text(*this, 0);
        const LogicTransformLerp& from = view->GetTransform();
        auto ball = std::static_pointer_cast<ElasticProjectileMotion>(
            projectiles->SpawnProjectile(ProjectileKind::ElasticPrj, path,
                                         from.GetPosition() + engine::Vector3{0.0f, 0.5f, 0.0f}, from.GetRotation()));
        const std::shared_ptr<ILogicTransform> ballView = ball->logicTransform.lock();
        if (!ballView) {
            // Without a view the ball could never fly nor be finished by an arrival.
            engine::Log::Error("Skill", "Skill " + GetId() + " has no ball view \"" + path + "\"; nothing launched");
            ball->Finish();
        } else {
            ball->SetSpeed(BallSpeed);
            ballView->SetRotation(from.GetRotation() * engine::Quaternion::Euler(LaunchPitchDegrees, 0.0f, 0.0f));
            flight->targetLink = std::make_shared<RoleTransformLink>(target);
            ball->SetTarget(flight->targetLink);
            ball->endEffectPath = GetHitEffectPath();
            // The first arrival raises this to 0, so the limit counts jumps and not hits: with
            // maxBounces 2, living roles are hit at counts 0, 1 and 2, three hits in all.
            flight->bounceCount = -1;
            flight->ball = ball;
            // The handler holds the flight strongly and the flight holds the ball weakly; a strong
            // pointer back would form a cycle that keeps both alive.
            ball->onArrive += [flight] {
                const std::shared_ptr<ThunderBall> skill = flight->skill.lock();
                if (skill) {
                    skill->OnBallArrived(*flight);
                } else if (const auto motion = flight->ball.lock()) {
                    // The ball never ends by itself: with its skill gone it ends here.
                    motion->Finish();
                }
            };
        }
    }
    // Runs last, unlike in the other skills here, so that the parameter reads above come before
    // the Power cost and the cooldown.
    ActionSkill::OnAttackPoint();
}

void ThunderBall::OnBallArrived(ThunderBallFlight& flight) {
    const std::shared_ptr<ElasticProjectileMotion> ball = flight.ball.lock();
    if (!ball) return;
    ++flight.bounceCount;
    const std::shared_ptr<RoleEntity> reached = flight.target.lock();
    // A role that died while the ball was on its way takes no hit and skips the bounce limit, but
    // the arrival has been counted and the ball looks for its next target from here.
    if (SkillQueries::IsAlive(reached)) {
        reached->TakeDamage(CreateDamageInfo(flight.damage));
        PlayHitSound();
        if (flight.bounceCount >= flight.maxBounces) {
            ball->Finish();
            return;
        }
    }
    // Where the ball is: the reached role's pose, or where it last stood when its view has gone.
    const engine::Vector3 here = flight.targetLink->GetPosition();
    CampRoles::SpawnEffect(GetHitEffectPath(), here, flight.targetLink->GetRotation());

    const std::shared_ptr<RoleEntity> owner = GetOwner();
    std::shared_ptr<RoleEntity> choice;
    if (owner) {
        // Starting at the cap makes the strict comparison below reject roles at 200 or beyond.
        // With a radius of 6 and opponents at 4, 3 and 7, the one at 4 is taken first, then
        // replaced by the one at 3; 7 is outside. On equal distances the earlier role stays. Only
        // the role just reached is barred, so the ball can return to one it hit before.
        float best = MaxBounceDistance;
        for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
            if (!role || role == reached || role->IsDead()) continue;
            const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
            if (!position) continue;
            const float distance = engine::Vector3::Distance(*position, here);
            if (distance <= flight.bounceRadius && distance < best) {
                best = distance;
                choice = role;
            }
        }
    }
    if (!choice) {
        ball->Finish();
        return;
    }
    flight.target = choice;
    // Target and link must change together: the next arrival takes the role to hit from the one
    // and the place to search from out of the other.
    flight.targetLink = std::make_shared<RoleTransformLink>(choice);
    ball->SetTarget(flight.targetLink);
}

}  // namespace quillfen
