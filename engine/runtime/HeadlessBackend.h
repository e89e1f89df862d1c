// The backend without a window: no input of its own (tests inject pointer
// events), no drawing, and a screen size that tests and scripted runs choose.
#pragma once

#include "engine/runtime/Backend.h"

namespace quillfen::engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr ScreenSize kDefaultSize{1920, 1080};

    ScreenSize GetScreenSize() const override { return size_; }
    void SetScreenSize(ScreenSize size) { size_ = size; }

private:
    ScreenSize size_ = kDefaultSize;
};

}  // namespace quillfen::engine
