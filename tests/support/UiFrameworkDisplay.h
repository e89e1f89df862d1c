// Sets the display size the UI toolkit lays out for. Kept out of the screen
// fixture's header: engine/ui/ScreenSize.h and the runtime's Backend.h both
// declare an engine::ScreenSize, so no file may include the two.
#pragma once

namespace quillfen::test {

void SetUiDisplaySize(float width, float height);

}  // namespace quillfen::test
