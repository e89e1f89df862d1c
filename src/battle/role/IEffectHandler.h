// IEffectHandler: the handle of one effect spawned by the effect system. Owned
// by the effect system, which recycles it; callers that keep it past the call
// (a buff's attached effect) keep it weakly.
#pragma once

#include "engine/scene/Node.h"

namespace quillfen {

class IEffectHandler {
public:
    virtual ~IEffectHandler() = default;
    // Ends the effect; the effect system takes it back on its next tick.
    virtual void SetRemoved() = 0;
    // Makes a following effect stay on the node while it lives.
    virtual void SetFollowNode(engine::NodeHandle node) = 0;
};

}  // namespace quillfen
