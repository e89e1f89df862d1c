// The battle world's side of a projectile view: the logic object of a pooled
// scene object. Implemented by the battle world's view code (the view's
// LogicGameObject, added when it has none, and its logic transform).
#pragma once

#include <memory>

#include "battle/fx/ILogicTransform.h"
#include "engine/scene/Node.h"

namespace quillfen {

class ILogicViews {
public:
    virtual ~ILogicViews() = default;
    // The logic transform of the view's LogicGameObject, adding one when there is
    // none. Held weakly by the projectile; it lives as long as the view.
    virtual std::shared_ptr<ILogicTransform> GetOrAddLogicTransform(engine::Node& view) = 0;
};

}  // namespace quillfen
