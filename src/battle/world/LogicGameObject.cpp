/*
 * Makes the object's logic transform on the first wake; later wakes keep it.
 */
#include "battle/world/LogicGameObject.h"

#include "engine/scene/Node.h"

namespace quillfen {

void LogicGameObject::Awake() {
    if (!logicTransform_) logicTransform_ = std::make_shared<LogicTransformLerp>(GetNode().Handle());
}

}  // namespace quillfen
