// Strict UTF-8 checks for bytes that come from outside: resource paths and bundle
// names (they end up in JSON and in file names) and the shipped table files. A
// sequence passes only in its shortest form, outside the surrogates and up to
// U+10FFFF. Stateless; the asset naming rules, the data validator and the data
// file tests call it, and every reader that needs the code points decodes them
// here (the texts' layout, the input queue, the glyph and layout tests).
#pragma once

#include <cstddef>
#include <string_view>

namespace quillfen::engine {

class Utf8 {
public:
    // What one decoding step read.
    struct Decoded {
        char32_t codePoint;
        std::size_t length;  // bytes read, at least 1
        bool wellFormed;
    };
    // The character a malformed byte stands for.
    static constexpr char32_t kReplacement = U'\uFFFD';

    // One decoding step at text[i] (i < text.size()): the code point of the
    // well-formed sequence that starts there and its length. Where none starts
    // (the bytes SequenceLength gives 0 for: a stray byte, a cut-short or broken
    // sequence, an over-long form, a surrogate or a value past U+10FFFF), the
    // step reads one byte, which stands for kReplacement, and is not wellFormed:
    // a caller steps on byte by byte and never reads past the text's end.
    static Decoded Decode(std::string_view text, std::size_t i);
    // Bytes of the well-formed sequence that starts at text[i] (i < text.size()),
    // or 0 when none starts there: a stray byte, a cut-short or broken sequence,
    // an over-long form, a surrogate or a value past U+10FFFF.
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
    // The byte offset of the first sequence that is not UTF-8, or npos.
    static std::size_t FirstInvalid(std::string_view text);
    static bool IsValid(std::string_view text) { return FirstInvalid(text) == std::string_view::npos; }
};

}  // namespace quillfen::engine
