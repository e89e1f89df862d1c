// A unit model's named attachment nodes and a pass-through of its animation
// events ("OnAnimCall") to a callback, which stays empty unless code sets it.
// Lives on unit models; the scene data fills the nodes.
#pragma once
#include <vector>

#include "battle/role/AnimEventHandler.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class Unit_Prefab : public engine::Component, public engine::AnimationEventReceiver {
public:
    // A back reference to the unit's owner; nothing sets or reads it.
    engine::NodeHandle UnitHandler;
    std::vector<engine::NodeHandle> Nodes;
    AnimEventHandler AnimCall;

    std::string_view TypeName() const override { return "Unit_Prefab"; }
    void OnAnimCall(const std::string& name) {
        if (AnimCall) AnimCall(name);
    }
    // The node at the index; null past the list.
    engine::Node* GetNode(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < Nodes.size()
                   ? Nodes[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    }
    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.name != "OnAnimCall") return false;
        OnAnimCall(event.stringParameter);
        return true;
    }
};

}  // namespace quillfen
