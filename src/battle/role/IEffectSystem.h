// IEffectSystem: what roles, skills and buffs need of the battle's effect
// system: spawn a pooled effect by resource path at a world pose. The effect
// system of the battle implements it and is registered under "EffectSystem".
// IEffectHandler is the handle of one spawned effect; callers that keep it past
// the call keep it weakly, since the effect system recycles it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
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

class IEffectSystem {
public:
    static constexpr std::string_view ClassName = "IEffectSystem";
    static constexpr std::string_view SystemKey = "EffectSystem";

    virtual ~IEffectSystem() = default;
    // The spawned effect, or null when the resource cannot be had.
    virtual std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                        engine::Quaternion rotation) = 0;
};

}  // namespace quillfen
