// What the window backend draws each frame: every visible graphic of every
// canvas, from the first drawn (lowest sorting order) to the last, as draw
// items. It updates the canvases first (scalers, layout, positions), so the
// headless run and the window see the same result. Graphics whose alpha,
// after their canvas groups, is 0 are left out.
#pragma once

#include <vector>

#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

class DrawList {
public:
    static std::vector<DrawItem> Collect();
};

}  // namespace quillfen::engine
