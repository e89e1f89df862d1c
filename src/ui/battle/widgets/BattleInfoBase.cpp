#include "ui/battle/widgets/BattleInfoBase.h"

namespace quillfen {

void BattleInfoBase::Setup(engine::RectTransform* rect, engine::Node* followed, const std::any& /*data*/) {
    removed = false;
    target = followed ? followed->Handle() : engine::NodeHandle();
    canvasRect = rect;
}

void BattleInfoBase::PlaceAt(engine::Vector2 local) {
    // A copy fresh from its template takes its rectangle's position at the first
    // layout; settle that first, so the point set here is the one that stays.
    if (const engine::RectTransform* rect = engine::RectTransform::Of(&GetNode())) rect->Resolve();
    const engine::Vector3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({local.x, local.y, at.z});
}

}  // namespace quillfen
