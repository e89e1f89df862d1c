// Splits a text with colour tags, "<color=#rrggbb>..</color>" (or
// #rrggbbaa, or a colour name bare or quoted: <color="red">), and size tags,
// "<size=N>..</size>" (N whole pixels in the text's own units), into runs of
// one colour and size. Tags nest, each kind on its own; an opening tag never
// closed holds to the end; a closing tag without an opening one, and anything
// that is not a well-formed tag, stays in the text as written. Sizes outside
// kMinSize..kMaxSize are held to that range, so a stray huge number cannot
// ask the font for glyphs no texture can hold. Text uses it for measuring and
// drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextLine.h"

namespace quillfen::engine {

class RichText {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 300;

    // Runs in order; adjacent runs of the same colour and size are merged. Positions are left at 0.
    static std::vector<TextRun> Parse(std::string_view text, bool richText = true);
};

}  // namespace quillfen::engine
