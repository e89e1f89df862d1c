// What the board asks of the effect system: a pooled effect of a resource path
// at a world pose. The effect system implements it and is registered as
// "EffectSystem".
#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class IBoardEffects {
public:
    static constexpr std::string_view ClassName = "IBoardEffects";
    static constexpr std::string_view RegisteredName = "EffectSystem";

    virtual ~IBoardEffects() = default;
    virtual void SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion rotation) = 0;
};

}  // namespace quillfen
