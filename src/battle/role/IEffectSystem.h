// IEffectSystem: what roles, skills and buffs need of the battle's effect
// system: spawn a pooled effect by resource path at a world pose, or at the
// pose of a scene object. The effect system of the battle implements it and is
// registered under "EffectSystem".
#pragma once

#include <memory>
#include <string_view>

#include "battle/role/IEffectHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class IEffectSystem {
public:
    static constexpr std::string_view ClassName = "IEffectSystem";
    static constexpr std::string_view SystemKey = "EffectSystem";

    virtual ~IEffectSystem() = default;
    // The spawned effect, or null when the resource cannot be had.
    virtual std::shared_ptr<IEffectHandler> SpawnEffect(std::string_view path, engine::Vector3 position,
                                                        engine::Quaternion rotation) = 0;
    // The same at the world position and rotation of the object (a model's effect points start theirs so).
    virtual std::shared_ptr<IEffectHandler> SpawnAtObject(std::string_view path, const engine::Node& at) = 0;
};

}  // namespace quillfen
