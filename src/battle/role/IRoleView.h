// IRoleView: a role's view in the battle scene while it stands on the board:
// the base view taken from the pool (its logic transform, its collision
// component, its drag handler) with the role's model under it (its animation
// controller, its animation-event relay and effect points). Made by the
// IRoleViewSource; the role owns it from CreateView to Despawn, which hands it
// back with Release.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/role/AnimEventHandler.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {
class Animator;
}

namespace quillfen {

class LogicTransformLerp;
class VCollisionShape;

class IRoleView {
public:
    virtual ~IRoleView() = default;

    // The logic transform of the base view.
    virtual LogicTransformLerp& GetTransform() = 0;
    // The base view's scene node.
    virtual engine::NodeHandle GetNode() const = 0;
    // The body shape that the base view's collision component describes.
    virtual std::shared_ptr<VCollisionShape> CreateShape() = 0;
    // Cross-fades the model to an animation state over a fixed time.
    virtual void CrossFade(std::string_view state, float seconds) = 0;
    // Sets a float parameter of the model's animation controller.
    virtual void SetAnimatorFloat(std::string_view name, float value) = 0;
    // Binds the model's animation-event relay to the handler (an empty one unbinds it); false when the model has no
    // relay.
    virtual bool SetAnimEventHandler(const AnimEventHandler& handler) = 0;
    // The effect points of the model's relay, or null when the model has no relay.
    virtual const std::vector<engine::NodeHandle>* GetEffectPoints() const = 0;
    // The model's animator, or null when the model has none.
    virtual engine::Animator* GetAnimator() const { return nullptr; }
    // Gives the base view, then the model, back to their pools.
    virtual void Release() = 0;
};

}  // namespace quillfen
