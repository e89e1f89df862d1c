/*
 * Turns single save values into text and back, and decides which strings a save may hold. The
 * number parsers trim the text, drop a leading plus and accept it only if std::from_chars consumes
 * all the rest. Failure is an empty optional, never an exception; SaveXmlReader turns it into a
 * SaveFileError. IsWritable and Writable share one test for control characters, so the reader's
 * filter and the writer's check agree on them.
 */
#include "meta/save/SaveXmlText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"

namespace quillfen {
namespace {

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// std::from_chars accepts neither leading white space nor a plus, so both go first. Comparing
// `end` with the end of the text rejects "12x", and a number outside T gives an error code:
// "2147483648" fails as int32 but parses as int64.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string SaveXmlText::FromInt(std::int64_t value) {
    return std::to_string(value);
}

std::string SaveXmlText::FromFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars writes no terminating null, so the string is built from the range up to `end`.
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::optional<std::int32_t> SaveXmlText::ToInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> SaveXmlText::ToInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> SaveXmlText::ToFloat(std::string_view text) {
    text = Trim(text);
    // These spellings must match those FromFloat writes.
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> SaveXmlText::ToBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

namespace {
// Takes an unsigned byte because a signed char of 0x80 or more would be negative and count as a
// control character.
bool IsRefusedControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}
}  // namespace

bool SaveXmlText::IsWritable(std::string_view text) {
    if (!engine::Utf8::IsValid(text)) return false;
    for (char c : text) {
        if (IsRefusedControl(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string SaveXmlText::Writable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = engine::Utf8::SequenceLength(text, i);
        if (length == 0) {
            // Advancing a single byte lets a valid character right after a bad byte survive.
            ++i;  // not UTF-8: dropped
            continue;
        }
        if (length > 1 || !IsRefusedControl(static_cast<unsigned char>(text[i]))) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace quillfen
