// GameObject_ListGroup: a group of a template's objects under one parent,
// addressed by index through UI_Prefab. Plain data from the template.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillfen {

struct GameObject_ListGroup {
    engine::NodeHandle Node;
    std::vector<engine::NodeHandle> List;
};

}  // namespace quillfen
