// A role's view as the battle shows it: the shared base view "Prefab/Roles/Role_Base"
// from its pool (its LogicGameObject, its body's SCollisionComponent, its
// RoleHandler), parented under the battle's unit parent, and the role's model from
// the pool of the row's model path, hung under the base at the local origin with
// the row's model scale (its Animator and its AnimCaller relay with the effect
// points). Release gives both back to their pools, base first.
//
// Made by the battle's pool registry through the maker the battle scene root
// installs (Make). A model that cannot be had leaves a view without a model: the
// role stands and is hit, but plays no animation (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/role/IRoleView.h"
#include "engine/scene/Node.h"

namespace quillfen {

class AnimCaller;
class BattlePoolRegistry;
class IObjectPool;
class RoleEntity;

class PooledRoleView : public IRoleView {
public:
    // The view of the role, or null (logged) when the base view cannot be had.
    static std::unique_ptr<IRoleView> Make(RoleEntity& role, BattlePoolRegistry& registry, engine::Node* unitParent);

    PooledRoleView(const std::shared_ptr<RoleEntity>& role, const std::shared_ptr<IObjectPool>& pool,
                   const engine::Node::Ptr& base, const engine::Node::Ptr& model,
                   std::shared_ptr<LogicTransformLerp> transform);

    LogicTransformLerp& GetTransform() override { return *transform_; }
    engine::NodeHandle GetNode() const override { return base_; }
    std::shared_ptr<VCollisionShape> CreateShape() override;
    void CrossFade(std::string_view state, float seconds) override;
    void SetAnimatorFloat(std::string_view name, float value) override;
    bool SetAnimEventHandler(const AnimEventHandler& handler) override;
    const std::vector<engine::NodeHandle>* GetEffectPoints() const override;
    engine::Animator* GetAnimator() const override;
    void Release() override;

    // Test seam: the view tests reach the model a spawn pooled in.
    engine::NodeHandle GetModel() const { return model_; }

private:
    AnimCaller* Caller() const;
    // The model's component of type T, found once and kept while it is there (the battle asks
    // for the animator of every role at every logic step).
    // The check is a leaf of a few loads; the search, out of line, keeps it free of the
    // search's register saves (the battle asks about 13,000 times a round).
    template <class T>
    T* Cached(std::weak_ptr<engine::Component>& kept, T*& raw) const;
    template <class T>
    [[gnu::noinline]] static T* FindAgain(engine::Node& model, std::weak_ptr<engine::Component>& kept, T*& raw);

    std::weak_ptr<RoleEntity> role_;
    std::weak_ptr<IObjectPool> pool_;
    engine::NodeHandle base_;
    engine::NodeHandle model_;
    std::shared_ptr<LogicTransformLerp> transform_;
    mutable std::weak_ptr<engine::Component> animatorKept_;
    mutable engine::Animator* animator_ = nullptr;
    mutable std::weak_ptr<engine::Component> callerKept_;
    mutable AnimCaller* caller_ = nullptr;
    // The animator parameter set last, where its value is kept, for its animator's controller serial.
    std::string floatName_;
    float* floatSlot_ = nullptr;
    const engine::Animator* floatAnimator_ = nullptr;
    std::uint64_t floatSerial_ = 0;
};

}  // namespace quillfen
