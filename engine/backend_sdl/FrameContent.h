// What the window draws in one frame, as the engine hands it over: the world's quads
// projected through the main camera, the UI's draw list and the size of the drawing area.
// Two frames with equal contents draw the same pixels, so the window backend keeps showing
// the last frame instead of drawing an equal one again. Everything that reaches the pixels
// is compared (not the nodes the items came from, nor their sorting keys, whose effect is
// the order of the list).
#pragma once

#include <vector>

#include "engine/render/WorldProjection.h"
#include "engine/runtime/Backend.h"
#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

struct FrameContent {
    PixelExtent pixels;
    std::vector<ScreenQuad> world;
    std::vector<DrawItem> ui;

    static bool SameQuad(const ScreenQuad& a, const ScreenQuad& b);
    static bool SameItem(const DrawItem& a, const DrawItem& b);
    // Whether the two frames draw the same pixels.
    static bool Same(const FrameContent& a, const FrameContent& b);
};

}  // namespace quillfen::engine
