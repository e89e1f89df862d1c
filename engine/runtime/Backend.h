// What the frame loop needs from the platform: pointer input at the start of
// a frame, drawing at its end, and the size of the screen. The engine owns one
// backend; the headless one has no window, the SDL2 one lives in backend_sdl/.
#pragma once

namespace quillfen::engine {

// The drawing area in whole pixels, as the backend reports it. The UI toolkit
// keeps its own float copy (engine/ui/ScreenSize), which the window backend
// sets on every resize and tests set directly.
struct PixelExtent {
    int width = 0;
    int height = 0;
    bool operator==(const PixelExtent&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Delivers the platform's pending input (the Input phase).
    virtual void PollInput() {}
    // Draws the frame (the Render phase).
    virtual void Render() {}
    // Size of the drawing area in pixels.
    virtual PixelExtent GetScreenSize() const = 0;
};

}  // namespace quillfen::engine
