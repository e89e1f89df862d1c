// The size of the display in pixels, as the window backend reports it (the
// headless backend keeps the default or what a test sets). Root canvases size
// themselves to it and canvas scalers compute their scale from it.
#pragma once

#include "engine/math/Vector.h"

namespace quillfen::engine {

class ScreenSize {
public:
    static Vector2 Get();
    static float Width() { return Get().x; }
    static float Height() { return Get().y; }
    // Sizes below one pixel are refused (a minimised window reports 0 x 0).
    static void Set(float width, float height);
};

}  // namespace quillfen::engine
