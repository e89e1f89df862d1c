// Hands the window's drawing size to the UI canvases (engine/ui/ScreenSize),
// so the backend's sources need not include the UI toolkit.
#pragma once

namespace quillfen::engine {

class CanvasScreen {
public:
    static void Set(int width, int height);
    static void Get(float& width, float& height);
};

}  // namespace quillfen::engine
