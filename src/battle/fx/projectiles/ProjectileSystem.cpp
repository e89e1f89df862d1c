/*
 * Creates projectile motions, gives those with a path a pooled view under "Skill Parent", and
 * drives them through the logic, late and frame steps. The motion list is shared by all three
 * steps. A motion that finishes during LogicTick stays listed for that step's LateLogicTick; the
 * next LogicTick returns its view to the pool and drops it.
 */
#include "battle/fx/projectiles/ProjectileSystem.h"

#include <stdexcept>

#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/fx/effects/EffectSystem.h"
#include "battle/fx/projectiles/DelayProjectileMotion.h"
#include "battle/fx/projectiles/ElasticProjectileMotion.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace quillfen {

namespace {

std::shared_ptr<ProjectileMotion> MakeMotion(ProjectileKind kind) {
    switch (kind) {
        case ProjectileKind::RangePrj:
            return std::make_shared<RangeProjectileMotion>();
        case ProjectileKind::DelayPrj:
            return std::make_shared<DelayProjectileMotion>();
        case ProjectileKind::ElasticPrj:
            return std::make_shared<ElasticProjectileMotion>();
        case ProjectileKind::StraightColliderPrj:
            return std::make_shared<StraightColliderProjectileMotion>();
    }
    // Reached only by a value outside the enum, before a view is taken or anything is listed.
    throw std::invalid_argument("未指定飞行道具类型");
}

}  // namespace

void ProjectileSystem::Init() {
    if (skillParent_) return;
    engine::Node* root = nullptr;
    if (scene_) {
        root = scene_->CreateRoot("Skill Parent");
    } else {
        // With no scene to hold the root, this member keeps it alive; skillParent_ is only a
        // handle.
        ownedRoot_ = engine::Node::Create("Skill Parent");
        root = ownedRoot_.get();
    }
    root->SetPosition({0, 0, 0});
    skillParent_ = root->Handle();
}

IObjectPool* ProjectileSystem::Pool() const {
    ISystemContainer* container = GetContext();
    BattlePoolRegistry* registry = container ? container->Get<BattlePoolRegistry>() : nullptr;
    return registry ? registry->GetObjectPool() : nullptr;
}

std::shared_ptr<ProjectileMotion> ProjectileSystem::CreateProjectile(ProjectileKind kind, const std::string& path) {
    std::shared_ptr<ProjectileMotion> motion = MakeMotion(kind);
    engine::NodeHandle view;
    // An empty path is valid and gives a motion without a view, as a timed pulse needs.
    if (!path.empty()) view = AttachView(*motion, path);
    ISystemContainer* container = GetContext();
    EffectSystem* effects = container ? container->Get<EffectSystem>() : nullptr;
    motion->AttachToBattle(std::move(view), effects ? effects->weak_from_this() : std::weak_ptr<EffectSystem>(),
                           roles_);
    // The list and the caller share the motion. One launched from a handler inside LogicTick lands
    // behind the running index, so it gets its first Tick in that same step.
    motions_.push_back(motion);
    return motion;
}

// Returns an empty handle on any failure, and the motion then exists without a view. The motion's
// logic transform is set only once the view is in place.
engine::NodeHandle ProjectileSystem::AttachView(ProjectileMotion& motion, const std::string& path) {
    ISystemContainer* container = GetContext();
    BattlePoolRegistry* registry = container ? container->Get<BattlePoolRegistry>() : nullptr;
    if (!registry) {
        engine::Log::Error("projectile", "No battle pool registry: projectile \"" + path + "\" has no view");
        return {};
    }
    if (!registry->EnsurePool(path)) return {};
    IObjectPool* pool = registry->GetObjectPool();
    engine::Node::Ptr view = pool ? pool->Dequeue(path) : nullptr;
    if (!view) return {};
    const auto views = views_.lock();
    std::shared_ptr<ILogicTransform> transform = views ? views->GetOrAddLogicTransform(*view) : nullptr;
    if (!transform) {
        engine::Log::Error("projectile", "Projectile view \"" + path + "\" has no logic transform");
        // The view has already left the pool, so it must go back here or it would be lost to later
        // launches.
        pool->Enqueue(*view);
        return {};
    }
    view->SetActive(true);
    // Covers a launch made while there is no root.
    if (!skillParent_) Init();
    skillParent_->AddChild(view, true);
    view->SetLocalScale({1, 1, 1});
    motion.logicTransform = transform;
    return view->Handle();
}

std::shared_ptr<ProjectileMotion> ProjectileSystem::SpawnProjectile(ProjectileKind kind, const std::string& path,
                                                                    engine::Vector3 position,
                                                                    engine::Quaternion rotation) {
    std::shared_ptr<ProjectileMotion> motion = CreateProjectile(kind, path);
    // A reused pooled view must not glide from where it was last used.
    if (const auto transform = motion->logicTransform.lock()) {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        transform->SnapToLogic();
    }
    return motion;
}

std::shared_ptr<ProjectileMotion> ProjectileSystem::SpawnProjectile(ProjectileKind kind, const std::string& path,
                                                                    const ILogicTransform& from) {
    // The pose is read once at launch; later moves of `from` do not carry the projectile along.
    return SpawnProjectile(kind, path, from.GetPosition(), from.GetRotation());
}

void ProjectileSystem::LogicTick(int ms) {
    IObjectPool* pool = Pool();
    std::size_t i = 0;
    while (i < motions_.size()) {
        // Held: a handler called from Tick may launch projectiles and grow the list.
        const std::shared_ptr<ProjectileMotion> motion = motions_[i];
        if (motion->IsDone()) {
            // The handle gives null when the view is already gone; the motion is dropped all the
            // same.
            if (engine::Node* view = motion->GetView().Get(); view && pool) pool->Enqueue(*view);
            // The last motion fills the gap and the index stays put, so that one is still ticked:
            // with A done, [A, B, C] becomes [C, B] and C comes next. List order is therefore not
            // launch order.
            motions_[i] = motions_.back();
            motions_.pop_back();
            continue;
        }
        motion->Tick(ms);
        ++i;
    }
}

void ProjectileSystem::LateLogicTick() {
    // Walks by index with a held pointer, since a launch from a handler can reallocate the list
    // and would break iterators.
    for (std::size_t i = 0; i < motions_.size(); ++i) {
        const std::shared_ptr<ProjectileMotion> motion = motions_[i];
        motion->LateTick();
    }
}

void ProjectileSystem::FrameUpdate(float /*dt*/) {
    for (std::size_t i = 0; i < motions_.size(); ++i) {
        const std::shared_ptr<ProjectileMotion> motion = motions_[i];
        motion->FrameUpdate();
    }
}

}  // namespace quillfen
