#include "battle/world/LogicGameObject.h"

#include "engine/scene/Node.h"

namespace quillfen {

void LogicGameObject::Awake() {
    if (!logicTransform_) logicTransform_ = std::make_unique<LogicTransformLerp>(GetNode().Handle());
}

}  // namespace quillfen
