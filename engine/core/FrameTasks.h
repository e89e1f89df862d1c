// Per-frame work registered by engine services (tweens, animators, async
// loads, routines) and run by the frame loop in a fixed phase order, so the
// loop knows no service by name. The headless and the window backends run the
// same phases in the same order.
#pragma once

#include <cstdint>
#include <functional>

namespace quillfen::engine {

enum class FramePhase : std::uint8_t {
    Input,         // pointer events from the backend
    Async,         // completing asynchronous loads between frames
    Update,        // scene components' Update
    Routines,      // coroutines waiting for the next frame or for time
    Animation,     // animators advance and fire their events
    Tweens,        // tweens advance (scaled and unscaled)
    LateUpdate,    // scene components' LateUpdate
    EndOfFrame,    // routines waiting for the end of the frame
    Destroy,       // deferred destruction
    Render,        // drawing (window backend only)
};

struct FrameContext {
    float deltaTime;          // scaled frame time, seconds
    float unscaledDeltaTime;  // frame time ignoring the time scale
    double realTime;          // seconds since start, ignoring the time scale
    std::uint64_t frameCount;
};

class FrameTasks {
public:
    using Task = std::function<void(const FrameContext&)>;

    // Tasks of one phase run in the order they were added. Returns an id for Remove.
    static int Add(FramePhase phase, Task task);
    static void Remove(int id);
    // Runs every task of the phase; a task that throws is logged and the rest run.
    static void Run(FramePhase phase, const FrameContext& context);
    static void Clear();
};

}  // namespace quillfen::engine
