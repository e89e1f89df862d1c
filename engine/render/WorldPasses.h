// The world passes: code that draws in world space (the battle view's cells,
// role sprites, projectiles and effects) registers a pass here; the window
// backend runs every pass each frame in its Render phase, before the UI, and
// draws what they painted through the main camera. Headless nothing runs them
// unless a test does (Run into its own WorldPainter). Static, like FrameTasks,
// so game code needs no link to the window backend.
#pragma once

#include <functional>

#include "engine/render/WorldPainter.h"

namespace quillfen::engine {

class WorldPasses {
public:
    using Pass = std::function<void(WorldPainter&)>;

    // Passes run by ascending order, equal orders in the order added. Returns an id for Remove.
    static int Add(Pass pass, int order = 0);
    static void Remove(int id);
    static void Clear();
    static bool Empty();
    // Runs every pass into the painter; a pass that throws is logged and the others still run.
    static void Run(WorldPainter& painter);
};

}  // namespace quillfen::engine
