// Raw input as the backends report it: pointer presses, releases and moves in
// screen pixels (origin lower left, y up; the SDL2 backend flips SDL's y), one
// pointer id per mouse (-1) or finger (0, 1, ...), and typed text and editing
// keys for the focused input field.
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace quillfen::engine {

enum class PointerEventType : std::uint8_t { Down, Up, Move };
enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Canceled };
enum class EditKey : std::uint8_t { Backspace, Submit, Cancel };

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    int pointerId = -1;
    Vector2 position;
};

}  // namespace quillfen::engine
