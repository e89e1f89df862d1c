#include "ui/battle/widgets/BattleInfoBase.h"

namespace quillfen {

void BattleInfoBase::Setup(engine::RectTransform* rect, engine::Node* followed, const std::any& /*data*/) {
    removed = false;
    target = followed ? followed->Handle() : engine::NodeHandle();
    canvasRect = rect;
}

}  // namespace quillfen
