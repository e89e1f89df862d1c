#include "meta/save/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "meta/save/SaveFileError.h"

namespace quillfen {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

[[noreturn]] void Bad(const std::string& why) {
    throw SaveFileError(SaveFileError::Kind::Cipher, "not Base64: " + why);
}

// Why OpenSSL refused a text of whole quads: the first character outside the alphabet.
[[noreturn]] void BadCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!InAlphabet(text[at]) && !(text[at] == '=' && at + 2 >= text.size()))
            Bad("unexpected character at " + std::to_string(at));
    }
    Bad("the text does not decode");
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) throw std::length_error("too long for Base64");
    // The coder closes its output with a NUL, which lands on the string's own terminator.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return out;
}

std::string Base64::Decode(std::string_view text) {
    // The save is one line: the text is read in place, and only a text with white space inside is copied
    // without it. OpenSSL's block decoder itself refuses white space inside, and would pass some things the
    // save must not (an "=" anywhere reads as a zero digit, trailing "-" is dropped), so the length and the
    // padding are checked here and every character of the text is handed to it.
    std::string clean;
    if (std::any_of(text.begin(), text.end(), IsSpace)) {
        clean.reserve(text.size());
        for (char c : text) {
            if (!IsSpace(c)) clean += c;
        }
        text = clean;
    }
    if (text.size() % 4 != 0) Bad("length is not a multiple of four");
    if (text.empty()) return {};
    if (text.size() > static_cast<std::size_t>(INT_MAX)) Bad("the text is too long");
    // Padding: "=" only as the last character, or the last two.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    if (std::memchr(text.data(), '=', text.size() - padding) != nullptr) {
        Bad("unexpected character at " +
            std::to_string(static_cast<const char*>(std::memchr(text.data(), '=', text.size() - padding)) -
                           text.data()));
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    // Anything it trimmed (a character it takes for a line's end) shows as a shorter output.
    if (written != static_cast<int>(out.size())) BadCharacter(text);
    out.resize(out.size() - padding);
    return out;
}

}  // namespace quillfen
