// One hit of a pointer raycast: the node hit, the raycaster that found it and
// the keys the event system sorts hits by (topmost first): the raycaster's
// priority (overlay UI above the 3D world), the canvas sorting order, the
// draw depth, then the distance for 3D hits.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

class BaseRaycaster;

struct RaycastResult {
    NodeHandle node;
    ComponentRef<BaseRaycaster> module;
    float distance = 0.0f;
    int index = 0;              // order in which the raycasters reported it
    int depth = 0;              // draw order of a UI graphic; higher is on top
    int sortingOrder = 0;       // sorting order of the canvas it draws with
    int sortOrderPriority = 0;  // the raycaster's priority
    Vector2 screenPosition;
    Vector3 worldPosition;

    Node* GetNode() const { return node.Get(); }
    bool IsValid() const { return node.Get() != nullptr; }
};

}  // namespace quillfen::engine
