// Splits a text with colour tags, "<color=#rrggbb>..</color>" (or
// #rrggbbaa), into runs of one colour. Tags nest; a closing tag without an
// opening one, and anything that is not a well-formed colour tag, stays in
// the text as written. Text uses it for measuring and drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextLine.h"

namespace quillfen::engine {

class RichText {
public:
    // Runs in order; adjacent runs of the same colour are merged. Positions are left at 0.
    static std::vector<TextRun> Parse(std::string_view text, bool richText = true);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace quillfen::engine
