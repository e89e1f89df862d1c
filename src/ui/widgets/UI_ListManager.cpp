/*
 * Clones an item template under its parent and remembers the new node by handle.
 */
#include "ui/widgets/UI_ListManager.h"

#include "engine/core/Log.h"

namespace quillfen {

engine::Node* UI_ListManager::AddItem() {
    engine::Node* parent = Node.Get();
    engine::Node* prefab = Prefab.Get();
    if (!parent || !prefab) {
        engine::Log::Error("ui", "An item list without its template or its parent makes no item");
        return nullptr;
    }
    engine::Node* item = parent->AddChild(prefab->Clone(), false);
    // Reached only after both checks pass, so a refused call leaves List unchanged.
    List.push_back(item->Handle());
    return item;
}

}  // namespace quillfen
