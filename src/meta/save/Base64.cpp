#include "meta/save/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "meta/save/SaveFileError.h"

namespace quillfen {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void Bad(const std::string& why) {
    throw SaveFileError(SaveFileError::Kind::Cipher, "not Base64: " + why);
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Written through a sized buffer: appending a character at a time costs more than the cipher itself.
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* o = out.data();
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        const std::uint32_t n = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | std::uint32_t(in[i + 2]);
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = kAlphabet[(n >> 6) & 63];
        o[3] = kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = std::uint32_t(in[i]) << 16;
        if (rest == 2) n |= std::uint32_t(in[i + 1]) << 8;
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        o[3] = '=';
    }
    return out;
}

std::string Base64::Decode(std::string_view text) {
    // The save is one line; white space is rare, so the text is read in place and
    // only a text that holds some is copied without it.
    std::string clean;
    if (std::any_of(text.begin(), text.end(), IsSpace)) {
        clean.reserve(text.size());
        for (char c : text) {
            if (!IsSpace(c)) clean += c;
        }
        text = clean;
    }
    if (text.size() % 4 != 0) Bad("length is not a multiple of four");
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    const std::size_t digits = text.size() - padding;
    std::string out(digits * 6 / 8, '\0');
    auto* o = reinterpret_cast<std::uint8_t*>(out.data());
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto digit = [&](std::size_t at) {
        const std::int8_t v = kReverse[in[at]];
        if (v < 0) Bad("unexpected character at " + std::to_string(at));
        return std::uint32_t(v);
    };
    std::size_t i = 0;
    for (; i + 4 <= digits; i += 4, o += 3) {
        // One test per quad: a character outside the alphabet maps to -1 and sets the sign.
        const int a = kReverse[in[i]], b = kReverse[in[i + 1]], c = kReverse[in[i + 2]], d = kReverse[in[i + 3]];
        if ((a | b | c | d) < 0) digit(a < 0 ? i : b < 0 ? i + 1 : c < 0 ? i + 2 : i + 3);
        const std::uint32_t n = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6) |
                                std::uint32_t(d);
        o[0] = std::uint8_t(n >> 16);
        o[1] = std::uint8_t(n >> 8);
        o[2] = std::uint8_t(n);
    }
    const std::size_t rest = digits - i;  // 0, 2 or 3 after the padding; 1 cannot hold a byte
    if (rest == 1) Bad("unexpected character at " + std::to_string(i + 1));
    if (rest >= 2) {
        std::uint32_t n = (digit(i) << 18) | (digit(i + 1) << 12);
        if (rest == 3) n |= digit(i + 2) << 6;
        o[0] = std::uint8_t(n >> 16);
        if (rest == 3) o[1] = std::uint8_t(n >> 8);
    }
    return out;
}

}  // namespace quillfen
