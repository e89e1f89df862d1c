/*
 * Hands the given size to the engine's shared screen size unchanged.
 */
#include "support/UiFrameworkDisplay.h"

#include "engine/ui/ScreenSize.h"

namespace quillfen::test {

void SetUiDisplaySize(float width, float height) {
    engine::ScreenSize::Set(width, height);
}

}  // namespace quillfen::test
