#include "engine/backend_sdl/CanvasScreen.h"

#include "engine/ui/ScreenSize.h"

namespace quillfen::engine {

void CanvasScreen::Set(int width, int height) {
    if (width < 1 || height < 1) return;  // a minimised window keeps the last size
    ScreenSize::Set(static_cast<float>(width), static_cast<float>(height));
}

void CanvasScreen::Get(float& width, float& height) {
    const Vector2 size = ScreenSize::Get();
    width = size.x;
    height = size.y;
}

}  // namespace quillfen::engine
