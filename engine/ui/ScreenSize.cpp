/*
 * Keeps one size for the whole program, 1280 by 720 until a valid one is set.
 */
#include "engine/ui/ScreenSize.h"

#include <string>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {
Vector2& Current() {
    static Vector2 size{1280.0f, 720.0f};
    return size;
}
}  // namespace

Vector2 ScreenSize::Get() {
    return Current();
}

void ScreenSize::Set(float width, float height) {
    // The comparisons are negated so that NaN fails them too; one bad side refuses both.
    if (!(width >= 1.0f) || !(height >= 1.0f)) {
        Log::Warning("ui", "screen size " + std::to_string(width) + " x " + std::to_string(height) +
                               " refused; keeping the previous size");
        return;
    }
    Current() = {width, height};
}

}  // namespace quillfen::engine
