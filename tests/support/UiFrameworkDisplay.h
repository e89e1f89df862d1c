// Sets the display size the UI toolkit lays out for (engine/ui/ScreenSize).
#pragma once

namespace quillfen::test {

void SetUiDisplaySize(float width, float height);

}  // namespace quillfen::test
