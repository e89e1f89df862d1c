// The battle system that owns every projectile in flight. It makes motions by
// kind, gives them pooled views hung under the root "Skill Parent", ticks each
// running motion once per 33 ms logic step, runs a late pass after every
// battle system has stepped, lets the views interpolate once per rendered
// frame, and in the step after a motion finished gives its view back to the
// pool and drops it. Launchers reach it through the battle container and set
// everything else (target, speed, handlers) on the motion it returns.
//
// A path with no prefab gives a motion without a view (logged once by the
// pool registry); launchers cope with that.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fx/IBattleRoles.h"
#include "battle/fx/ILogicViews.h"
#include "battle/fx/IObjectPool.h"
#include "battle/fx/projectiles/ProjectileKind.h"
#include "battle/fx/projectiles/ProjectileMotion.h"
#include "core/GameSystem.h"
#include "core/IFrameUpdateSystem.h"
#include "core/IInitSystem.h"
#include "core/ILogicTickSystem.h"

namespace quillfen::engine {
class Scene;
}

namespace quillfen {

class ProjectileSystem : public GameSystem, public IInitSystem, public ILogicTickSystem, public IFrameUpdateSystem {
public:
    static constexpr std::string_view ClassName = "ProjectileSystem";

    // The scene the root is made in; without one the system keeps the root itself.
    void SetScene(engine::Scene* scene) { scene_ = scene; }
    // The battle world's view links and role lists (held weakly).
    void SetLogicViews(std::weak_ptr<ILogicViews> views) { views_ = std::move(views); }
    void SetBattleRoles(std::weak_ptr<IBattleRoles> roles) { roles_ = std::move(roles); }

    // Makes "Skill Parent" when there is none (or it was destroyed).
    void Init() override;
    // A motion of the kind, with a view from `path` when it is not empty; not placed.
    // A kind outside the four throws std::invalid_argument("未指定飞行道具类型").
    std::shared_ptr<ProjectileMotion> CreateProjectile(ProjectileKind kind, const std::string& path);
    // CreateProjectile, then the view at the logic pose with no blending pending.
    std::shared_ptr<ProjectileMotion> SpawnProjectile(ProjectileKind kind, const std::string& path,
                                                      engine::Vector3 position, engine::Quaternion rotation);
    std::shared_ptr<ProjectileMotion> SpawnProjectile(ProjectileKind kind, const std::string& path,
                                                      const ILogicTransform& from);

    void LogicTick(int ms) override;
    void LateLogicTick() override;
    void FrameUpdate(float dt) override;

    // Every motion made and not yet removed.
    const std::vector<std::shared_ptr<ProjectileMotion>>& Motions() const { return motions_; }
    // Test seam: the projectile tests check the root their views are parented to.
    engine::Node* SkillParent() const { return skillParent_.Get(); }

private:
    // The pooled view given to the motion, or none.
    engine::NodeHandle AttachView(ProjectileMotion& motion, const std::string& path);
    IObjectPool* Pool() const;

    std::vector<std::shared_ptr<ProjectileMotion>> motions_;
    engine::NodeHandle skillParent_;
    engine::Node::Ptr ownedRoot_;
    engine::Scene* scene_ = nullptr;
    std::weak_ptr<ILogicViews> views_;
    std::weak_ptr<IBattleRoles> roles_;
};

}  // namespace quillfen
