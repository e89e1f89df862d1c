// The animation-event relay on a role model's animated object. Events with a
// string ("AnimCall") become the role's own telegrams (attack point, action
// done) and reach the role's handler; events with an index ("EffectPoint")
// start the effect of that entry at its node. The role binds it at every spawn
// (Setup, then StrDelegate); the model's prefab sets the attachment points.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/role/AnimEventHandler.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class RoleEntity;

class AnimCaller : public engine::Component, public engine::AnimationEventReceiver, public engine::PrefabBindable {
public:
    // An effect an animation event starts: where it starts (and which node it may follow), and its resource path.
    struct EffectPair {
        engine::NodeHandle Pos;
        std::string EffectName;
    };

    AnimEventHandler StrDelegate;
    std::vector<EffectPair> EffectPairs;
    // Attachment points of the model, by index (a buff keeps its lasting effect on one).
    std::vector<engine::NodeHandle> EffectPoints;

    static constexpr std::string_view ClassName = "AnimCaller";
    std::string_view TypeName() const override { return ClassName; }
    // Pooled models are copies: the copy keeps the lists, pointing into itself; the role binding is not copied.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    // The model's prefab names its attachment points ("EffectPoints", a list of nodes), when it has any.
    void BindReferences(engine::PrefabReferences& references) override;
    void Setup(const std::shared_ptr<RoleEntity>& role) { role_ = role; }
    std::shared_ptr<RoleEntity> GetRole() const { return role_.lock(); }

    // "AttackPoint" and "ActionDone" send the role its telegram first; every name then goes to StrDelegate.
    void AnimCall(const std::string& name);
    // Starts the effect of entry `index` at its node (an index past the list is logged and ignored).
    void EffectPoint(int index);
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

private:
    std::weak_ptr<RoleEntity> role_;
};

}  // namespace quillfen
