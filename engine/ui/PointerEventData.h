// The state of one pointer (mouse or finger) as the event system tracks it
// and hands it to every handler: positions in screen pixels, the objects
// pressed, hovered and dragged (checked handles: a handler may destroy them),
// and the raycast hits of the latest event, topmost first. Owned by the
// event system for the life of the pointer; handlers get a reference.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RaycastResult.h"

namespace quillfen::engine {

class PointerEventData {
public:
    explicit PointerEventData(int id = -1) : pointerId(id) {}

    int pointerId;
    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the current press began
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<RaycastResult> raycastResults;  // every hit of the latest event, topmost first

    NodeHandle pointerEnter;     // the hovered object
    NodeHandle pointerPress;     // the object that took the press (and gets up and click)
    NodeHandle rawPointerPress;  // the object hit at the press, handler or not
    NodeHandle pointerDrag;      // the object that gets the drag events
    std::vector<NodeHandle> hovered;

    bool pressed = false;  // the button or finger is down
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
    Node* PointerPress() const { return pointerPress.Get(); }
    Node* PointerDrag() const { return pointerDrag.Get(); }
    Node* PointerEnter() const { return pointerEnter.Get(); }
};

}  // namespace quillfen::engine
