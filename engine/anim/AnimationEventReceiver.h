// The interface of a component that takes animation events of the animator
// on its own node (the model's event relay). A component that derives from
// Component and from this receives every event of that animator and answers
// whether it handles that name. Called by Animator while it advances.
#pragma once

#include "engine/anim/AnimationEvent.h"

namespace quillfen::engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Returns false for names this component has no handler for.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace quillfen::engine
