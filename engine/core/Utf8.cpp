/*
 * Decodes one sequence at a time: the lead byte tells how many continuation bytes follow, their
 * bits are shifted in, and the finished value is range-checked. SequenceLength and FirstInvalid
 * both rest on Decode, so they agree on what is well-formed.
 */
#include "engine/core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace quillfen::engine {

Utf8::Decoded Utf8::Decode(std::string_view text, std::size_t i) {
    static constexpr Decoded kMalformed{kReplacement, 1, false};
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
        return {lead, 1, true};
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kMalformed;
    }
    // The lead counts among the bytes left: with 2 left and extra 2, the sequence is cut short.
    if (text.size() - i <= extra) return kMalformed;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        if ((cc & 0xC0) != 0x80) return kMalformed;
        // Each byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest value allowed per count of extra bytes: C0 80 gives 0, below 0x80, so it is refused
    // as over-long.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kMalformed;
    return {static_cast<char32_t>(cp), extra + 1, true};
}

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) {
    const Decoded step = Decode(text, i);
    // A malformed step has length 1 too, so wellFormed must decide.
    return step.wellFormed ? step.length : 0;
}

std::size_t Utf8::FirstInvalid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Most text is ASCII: step over it eight bytes at a time without decoding a sequence.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            std::uint64_t word = 0;
            // The mask tests the top bit of all eight bytes, whatever the byte order; memcpy
            // allows any alignment.
            while (i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), (word & 0x8080808080808080ull) == 0))
                i += 8;
            while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
            continue;
        }
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace quillfen::engine
