#include "battle/world/PooledRoleView.h"

#include "battle/board/RoleHandler.h"
#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/effects/BattlePoolRegistry.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/AnimCaller.h"
#include "battle/world/LogicGameObject.h"
#include "config/RoleCfg.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "RoleView";

// A pooled object of the path, or null when the path has no pool or the pool gives nothing.
engine::Node::Ptr Take(BattlePoolRegistry& registry, IObjectPool& pool, const std::string& path) {
    if (!registry.EnsurePool(path)) return nullptr;
    return pool.Dequeue(path);
}

}  // namespace

std::unique_ptr<IRoleView> PooledRoleView::Make(RoleEntity& role, BattlePoolRegistry& registry,
                                                engine::Node* unitParent) {
    const std::shared_ptr<IObjectPool> pool = registry.GetSharedObjectPool();
    const std::string basePath(IRoleViewSource::BaseViewPath);
    engine::Node::Ptr base = pool ? Take(registry, *pool, basePath) : nullptr;
    if (!base) {
        engine::Log::Error(Channel, "No base view \"" + basePath + "\" for role " + role.GetCfg().id);
        return nullptr;
    }
    auto* logic = base->GetComponent<LogicGameObject>();
    if (!logic) logic = base->AddComponent<LogicGameObject>();
    logic->SetActive(true);
    if (unitParent) logic->transform().SetParent(unitParent);

    engine::Node::Ptr model = Take(registry, *pool, role.GetCfg().model.str());
    if (model) {
        model->SetActive(true);
        base->AddChild(model, false);
        model->SetLocalPosition({0.0f, 0.0f, 0.0f});
        model->SetLocalRotation(engine::Quaternion());
        const float scale = role.GetCfg().modelScale;
        model->SetLocalScale({scale, scale, scale});
        if (auto* animator = model->GetComponent<engine::Animator>()) {
            // A model back from its pool starts over: nothing of its last role's clip may still fire.
            animator->SetController(animator->Controller());
            // The battle world advances it on the logic step.
            animator->SetAdvancedByOwner(true);
        }
    } else {
        engine::Log::Error(Channel, "No model \"" + role.GetCfg().model + "\" for role " + role.GetCfg().id);
    }
    if (auto* handler = base->GetComponent<RoleHandler>()) handler->Setup(role.shared_from_this());
    return std::make_unique<PooledRoleView>(role.shared_from_this(), pool, base, model, logic->sharedTransform());
}

PooledRoleView::PooledRoleView(const std::shared_ptr<RoleEntity>& role, const std::shared_ptr<IObjectPool>& pool,
                               const engine::Node::Ptr& base, const engine::Node::Ptr& model,
                               std::shared_ptr<LogicTransformLerp> transform)
    : role_(role),
      pool_(pool),
      base_(base ? base->Handle() : engine::NodeHandle()),
      model_(model ? model->Handle() : engine::NodeHandle()),
      transform_(std::move(transform)) {}

std::shared_ptr<VCollisionShape> PooledRoleView::CreateShape() {
    engine::Node* base = base_.Get();
    const auto* body = base ? base->GetComponent<SCollisionComponent>() : nullptr;
    return body ? body->CreateShape() : nullptr;
}

template <class T>
T* PooledRoleView::Cached(std::weak_ptr<engine::Component>& kept, T*& raw) const {
    engine::Node* model = model_.Get();
    if (!model) return nullptr;
    // The kept one while it is still the model's and not destroyed (expired() touches no count);
    // otherwise the model is asked again, as it would be every time.
    if (raw && !kept.expired() && !raw->IsDestroyed() && raw->NodePtr() == model) [[likely]] return raw;
    return FindAgain(*model, kept, raw);
}

template <class T>
T* PooledRoleView::FindAgain(engine::Node& model, std::weak_ptr<engine::Component>& kept, T*& raw) {
    raw = model.GetComponent<T>();
    kept = raw ? std::weak_ptr<engine::Component>(raw->shared_from_this()) : std::weak_ptr<engine::Component>();
    return raw;
}

engine::Animator* PooledRoleView::GetAnimator() const {
    return Cached(animatorKept_, animator_);
}

AnimCaller* PooledRoleView::Caller() const {
    return Cached(callerKept_, caller_);
}

void PooledRoleView::CrossFade(std::string_view state, float seconds) {
    if (engine::Animator* animator = GetAnimator()) animator->CrossFade(state, seconds);
}

void PooledRoleView::SetAnimatorFloat(std::string_view name, float value) {
    engine::Animator* animator = GetAnimator();
    if (!animator) return;
    // The states set "Speed" at every step: the parameter found last is written directly while its
    // animator keeps the same controller (a new one makes its parameters again).
    if (floatSlot_ && floatAnimator_ == animator && floatSerial_ == animator->ControllerSerial() &&
        name == floatName_) {
        *floatSlot_ = value;
        return;
    }
    animator->SetFloat(name, value);
    if (float* slot = animator->FloatSlot(name)) {
        floatSlot_ = slot;
        floatAnimator_ = animator;
        floatSerial_ = animator->ControllerSerial();
        floatName_.assign(name);
    }
}

bool PooledRoleView::SetAnimEventHandler(const AnimEventHandler& handler) {
    AnimCaller* caller = Caller();
    if (!caller) return false;
    caller->StrDelegate = handler;
    // The relay posts the role's own telegrams; an unbound model (back to its pool) knows no role.
    caller->Setup(handler ? role_.lock() : nullptr);
    return true;
}

const std::vector<engine::NodeHandle>* PooledRoleView::GetEffectPoints() const {
    const AnimCaller* caller = Caller();
    return caller ? &caller->EffectPoints : nullptr;
}

void PooledRoleView::Release() {
    const std::shared_ptr<IObjectPool> pool = pool_.lock();
    engine::Node* base = base_.Get();
    engine::Node* model = model_.Get();
    if (base) {
        if (auto* handler = base->GetComponent<RoleHandler>()) handler->Setup(nullptr);
    }
    if (!pool) return;
    if (base) pool->Enqueue(*base);
    if (model) pool->Enqueue(*model);
}

}  // namespace quillfen
