// One laid-out line of a text: its runs of one colour and size each, placed in the
// text's local rectangle. Text builds them from its measured layout; the draw
// list hands them to the backend, so both backends break lines the same way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace quillfen::engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // from a colour tag; otherwise the text's colour
    int size = 0;                // font size from a size tag; 0: the text's own size
    float x = 0.0f;              // left edge, relative to the line's left edge
    float width = 0.0f;
    float drop = 0.0f;           // how far its top lies below the line's top, so smaller runs share the baseline
};

struct TextLine {
    std::vector<TextRun> runs;
    float x = 0.0f;    // left edge in the text's local space
    float top = 0.0f;  // top edge in the text's local space (y up)
    float width = 0.0f;
    float height = 0.0f;  // line height of its largest run, line spacing applied
};

}  // namespace quillfen::engine
