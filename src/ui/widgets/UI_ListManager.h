// UI_ListManager: one item list of a template: copies of one item template
// made under one parent and remembered in creation order. A record inside
// UI_Prefab; its values come from the template. Items are never reused,
// hidden or removed by the record.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillfen {

class UI_ListManager {
public:
    // A copy of Prefab under Node, keeping the template's local placement; null
    // (logged) when the record has no template or no parent.
    engine::Node* AddItem();

    engine::NodeHandle Node;
    engine::NodeHandle Prefab;
    std::vector<engine::NodeHandle> List;
};

}  // namespace quillfen
