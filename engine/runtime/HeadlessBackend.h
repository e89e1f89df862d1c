// The backend without a window: no input of its own (tests inject pointer
// events), no drawing, and a screen size that tests and scripted runs choose.
#pragma once

#include "engine/runtime/Backend.h"

namespace quillfen::engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr PixelExtent kDefaultSize{1920, 1080};

    PixelExtent GetScreenSize() const override { return size_; }
    // Test seam: tests run the headless screen at their own size.
    void SetScreenSize(PixelExtent size) { size_ = size; }

private:
    PixelExtent size_ = kDefaultSize;
};

}  // namespace quillfen::engine
