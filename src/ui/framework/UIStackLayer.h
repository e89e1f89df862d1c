// One of the UI manager's four stack layers: its sorting base and the ids of
// its open screens, bottom first. All layers place their screens under the
// root canvas, so a layer is only a numbering. Owned by the UI manager.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace quillfen {

struct UIStackLayer {
    std::int32_t sortingBase = 0;
    std::vector<std::uint32_t> screenIds;
    engine::NodeHandle parent;
};

}  // namespace quillfen
