/*
 * Turns a filled-in Shot into a flying projectile. Both refusals, no projectile system and an
 * empty path, return null before anything is spawned, and the arrival function is then dropped
 * uncalled. Otherwise the motion is spawned first, and its speed, facing, target, end effect and
 * arrival handler are set on it afterwards.
 */
#include "battle/skills/core/HomingLaunch.h"

#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/RoleTransformLink.h"
#include "engine/core/Log.h"

namespace quillfen {

std::shared_ptr<RangeProjectileMotion> HomingLaunch::Launch(const SkillBase& launcher, const Shot& shot,
                                                            std::function<void()> onArrive) {
    ProjectileSystem* projectiles = BattleRuntime::GetOptionalSystem<ProjectileSystem>(ProjectileSystem::ClassName);
    if (!projectiles) {
        engine::Log::Error("Skill", "No projectile system: skill " + launcher.GetId() + " launches nothing");
        return nullptr;
    }
    if (shot.path.empty()) {
        // A motion without a view could never be placed nor arrive.
        engine::Log::Error("Skill", "Skill " + launcher.GetId() + " names no projectile; nothing launched");
        return nullptr;
    }
    auto motion = std::static_pointer_cast<RangeProjectileMotion>(
        projectiles->SpawnProjectile(ProjectileKind::RangePrj, shot.path, shot.position, shot.spawnRotation));
    motion->SetSpeed(shot.speed);
    if (const std::shared_ptr<ILogicTransform> view = motion->logicTransform.lock()) view->SetRotation(shot.facing);
    auto link = std::make_shared<RoleTransformLink>(shot.target);
    motion->SetTarget(link);
    motion->endEffectPath = shot.endEffectPath;
    // The lambda never reads link, but its capture keeps the link alive after Launch returns,
    // since the motion holds its target weakly. The test on arrive lets a caller pass an empty
    // function, which would throw if called.
    motion->onArrive += [link, arrive = std::move(onArrive)] {
        if (arrive) arrive();
    };
    return motion;
}

}  // namespace quillfen
