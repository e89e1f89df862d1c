// UI_Prefab: hands out parts of a UI template by index instead of by name:
// item lists (each grows from its own item template), object groups, object
// templates and components. It also forwards string messages (OnMsg) to
// MsgDeli and the start of a drag on its object to Delivery. Owned by the
// template instance that carries it.
//
// Template references: "Prefabs" and "Components" are lists; the records are
// numbered by name: "Lists.<i>.Node", "Lists.<i>.Prefab", "ListGroups.<i>.Node",
// "ListGroups.<i>.List", from 0 on without gaps.
//
// An index outside a list throws std::out_of_range: it is the caller's error.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/widgets/GameObject_ListGroup.h"
#include "ui/widgets/UI_ListManager.h"

namespace quillfen {

class UI_Prefab : public engine::Component, public engine::PrefabBindable, public engine::IBeginDragHandler {
public:
    static constexpr std::string_view ClassName = "UI_Prefab";

    using engine::Component::GetNode;
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnBeginDrag(engine::PointerEventData& data) override;

    // The node that carries Components[index] (null for an empty entry).
    engine::Node* GetNode(int index) const;
    // Components[index] as a T: null for an empty entry; an entry of another type throws std::logic_error.
    template <class T>
    T* GetComponentByIndex(int index) const {
        engine::Component* entry = Components.at(Index(index)).Get();
        if (!entry) return nullptr;
        T* typed = dynamic_cast<T*>(entry);
        if (!typed)
            throw std::logic_error("Component " + std::to_string(index) + " is a " + std::string(entry->TypeName()) +
                                   ", not the type asked for");
        return typed;
    }
    GameObject_ListGroup& GetListGroup(int index) { return ListGroups.at(Index(index)); }
    engine::Node* GetPrefab(int index) const { return Prefabs.at(Index(index)).Get(); }
    // A new item of Lists[index].
    engine::Node* GetListIns(int index) { return Lists.at(Index(index)).AddItem(); }
    void OnMsg(const std::string& message);

    std::vector<UI_ListManager> Lists;
    std::vector<GameObject_ListGroup> ListGroups;
    std::vector<engine::NodeHandle> Prefabs;
    std::vector<engine::ComponentRef<engine::Component>> Components;
    std::function<void(const std::string&)> MsgDeli;
    std::function<void(const EventArgs&)> Delivery;

private:
    // A negative index is as far outside as any other.
    static std::size_t Index(int index) {
        return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
    }
};

}  // namespace quillfen
