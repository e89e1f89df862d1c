/*
 * Runs pointer input and the place animation of one bench bar cell. The base class does the drag
 * handling, and the drag methods add the gesture events after it. MoveAndRotate and OnDisable both
 * stop the node's tweens first, so an older animation cannot go on moving it.
 */
#include "battle/board/KeepGridHandler.h"

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace quillfen {

void KeepGridHandler::BindReferences(engine::PrefabReferences& references) {
    // The list must have both elements before binding, since Bind is handed references to entries
    // 0 and 1.
    Nodes.resize(2);
    references.Bind("Nodes0", Nodes[0]);
    references.Bind("Nodes1", Nodes[1]);
    references.Bind("cardRoot", cardRoot);
}

engine::Node* KeepGridHandler::GetCardNode() {
    engine::Node* root = cardRoot.Get();
    return root ? root : NodePtr();
}

void KeepGridHandler::MoveAndRotate(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, float time) {
    engine::Node& node = GetNode();
    engine::TweenManager::Shared().KillTarget(node, false);
    engine::Tweens::LocalMove(node, localPosition, time);
    engine::Tweens::LocalRotate(node, localEulerAngles, time);
}

void KeepGridHandler::OnDisable() {
    // A bench cell put away mid-animation keeps the place the tween left it at.
    if (engine::Node* node = NodePtr()) engine::TweenManager::Shared().KillTarget(*node, false);
}

void KeepGridHandler::OnBeginDrag(engine::PointerEventData& data) {
    BaseGridHandler::OnBeginDrag(data);
    // The flag is read after the base call, which decides whether a drag begins; true marks a
    // start from the bench.
    if (dragging) BoardLinks::Post(BoardEventIds::DragGestureStarted, true, GetNode().Position());
}

void KeepGridHandler::OnEndDrag(engine::PointerEventData& data) {
    BaseGridHandler::OnEndDrag(data);
    BoardLinks::Post(BoardEventIds::DragGestureEnded);
}

}  // namespace quillfen
