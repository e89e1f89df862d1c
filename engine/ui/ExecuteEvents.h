// Delivers one pointer event to the handlers on one node, and finds the node
// that handles a kind of event, starting at a hit and going up through its
// parents. Only enabled components of active nodes handle events. A handler
// that throws is logged and the others on the node still run.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace quillfen::engine {

class Node;

class ExecuteEvents {
public:
    // Every handler of the kind on `target` alone (not its parents). True when there was one.
    static bool Execute(Node* target, PointerEventData& data, PointerEventKind kind);
    static bool HasHandler(const Node* node, PointerEventKind kind);
    // The first node from `start` up through its parents that handles the kind, or null.
    static Node* GetEventHandler(Node* start, PointerEventKind kind);
    // Executes on that node and returns it (null when nothing up the chain handles it).
    static Node* ExecuteHierarchy(Node* start, PointerEventData& data, PointerEventKind kind);
};

}  // namespace quillfen::engine
