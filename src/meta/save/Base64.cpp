#include "meta/save/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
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

namespace {

// Whole quads of the alphabet with at most two "=" at the end: OpenSSL's block decoder, with the checks it
// does not make (it reads an "=" anywhere as a zero digit and drops a trailing character it takes for a
// line's end, so every character must reach it and come back as output). Empty when OpenSSL refused.
std::optional<std::string> DecodeQuads(std::string_view text) {
    if (text.size() % 4 != 0) Bad("length is not a multiple of four");
    if (text.empty()) return std::string();
    if (text.size() > static_cast<std::size_t>(INT_MAX)) Bad("the text is too long");
    // Padding: "=" only as the last character, or the last two.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    if (const void* at = std::memchr(text.data(), '=', text.size() - padding))
        Bad("unexpected character at " + std::to_string(static_cast<const char*>(at) - text.data()));
    std::string out(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written != static_cast<int>(out.size())) return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

}  // namespace

std::string Base64::Decode(std::string_view text) {
    // The save is one line, perhaps with a line end after it: that is trimmed and the rest read in place.
    // White space inside (a text wrapped into lines) is rare: only when the text does not read as it stands
    // is it looked for, and the text read again without it.
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    const auto hasSpace = [](std::string_view t) { return std::any_of(t.begin(), t.end(), IsSpace); };
    if (text.size() % 4 == 0) {
        try {
            if (std::optional<std::string> out = DecodeQuads(text)) return *std::move(out);
        } catch (const SaveFileError&) {
            if (!hasSpace(text)) throw;
        }
        if (!hasSpace(text)) BadCharacter(text);
    } else if (!hasSpace(text)) {
        Bad("length is not a multiple of four");
    }
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) clean += c;
    }
    if (std::optional<std::string> out = DecodeQuads(clean)) return *std::move(out);
    BadCharacter(clean);
}

}  // namespace quillfen
