// Hands the window's drawing size to the UI canvases (the UI's ScreenSize).
// Kept apart from the backend's sources: the engine has two types named
// ScreenSize (the backend's pixel size and the UI's screen size), so no file
// can see both; this one sees only the UI's.
#pragma once

namespace quillfen::engine {

class CanvasScreen {
public:
    static void Set(int width, int height);
    static void Get(float& width, float& height);
};

}  // namespace quillfen::engine
