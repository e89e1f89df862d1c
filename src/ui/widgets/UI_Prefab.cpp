/*
 * Fills index-addressed lists from a template's named references, and passes messages and drag
 * starts on to optional callbacks.
 */
#include "ui/widgets/UI_Prefab.h"

#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void UI_Prefab::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("Prefabs")) r.BindList("Prefabs", Prefabs);
    if (r.Has("Components")) r.BindList("Components", Components);
    for (int i = 0;; ++i) {
        const std::string name = "Lists." + std::to_string(i);
        // Either name is enough to make a record, and the first number with neither ends the loop:
        // with records 0, 1 and 3 named, only 0 and 1 are read.
        if (!r.Has(name + ".Node") && !r.Has(name + ".Prefab")) break;
        UI_ListManager& list = Lists.emplace_back();
        r.Bind(name + ".Node", list.Node);
        r.Bind(name + ".Prefab", list.Prefab);
    }
    for (int i = 0;; ++i) {
        const std::string name = "ListGroups." + std::to_string(i);
        if (!r.Has(name + ".Node") && !r.Has(name + ".List")) break;
        GameObject_ListGroup& group = ListGroups.emplace_back();
        r.Bind(name + ".Node", group.Node);
        if (r.Has(name + ".List")) r.BindList(name + ".List", group.List);
    }
}

engine::Node* UI_Prefab::GetNode(int index) const {
    engine::Component* entry = Components.at(Index(index)).Get();
    return entry ? entry->NodePtr() : nullptr;
}

void UI_Prefab::OnMsg(const std::string& message) {
    // Calling an empty std::function throws std::bad_function_call, so a message without a
    // listener is dropped here.
    if (MsgDeli) MsgDeli(message);
}

void UI_Prefab::OnBeginDrag(engine::PointerEventData& /*data*/) {
    if (Delivery) Delivery(EventArgs{});
}

}  // namespace quillfen
