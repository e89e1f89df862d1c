/*
 * Splits a text with colour and size tags into runs that each have one colour and one size. Parse
 * walks the text once, with plainStart marking the first character not yet in a run; a recognised
 * tag flushes the text before it in the old style, then changes the colour or size stack. A tag
 * that is unknown, has a bad value or closes nothing stays in the text as plain characters.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <optional>

namespace quillfen::engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    // An even length also keeps hex[i + 1] in range below. With 6 digits the alpha stays at 255.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "ff8000" the pairs give 255, 128 and 0.
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Colour names as the game's texts write them, bare or in double quotes
// (<color="red">); the same values as the usual rich-text names.
std::optional<Color> ParseNamedColor(std::string_view name) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 128, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},      {"white", Color::FromBytes(255, 255, 255)},
        {"black", Color::FromBytes(0, 0, 0)},       {"yellow", Color::FromBytes(255, 255, 0)},
        {"orange", Color::FromBytes(255, 165, 0)},  {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},  {"cyan", Color::FromBytes(0, 255, 255)},
        {"magenta", Color::FromBytes(255, 0, 255)},
    };
    for (const Named& n : kNames) {
        // The match is exact, so "Red" finds nothing and its tag stays visible in the text.
        if (n.name == name) return n.color;
    }
    return std::nullopt;
}

// "<size=N>": whole digits only (no sign, unit or fraction), held to the sane range.
std::optional<int> ParseSize(std::string_view value) {
    if (value.empty()) return std::nullopt;
    long long n = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        // Saturate: digits beyond the range cannot bring it back inside.
        n = std::min<long long>(n * 10 + (c - '0'), RichText::kMaxSize + 1LL);
    }
    // A number out of range is held to the nearer limit, not refused.
    return static_cast<int>(std::clamp<long long>(n, RichText::kMinSize, RichText::kMaxSize));
}

void Append(std::vector<TextRun>& runs, std::string_view segment, const std::optional<Color>& color, int size) {
    if (segment.empty()) return;
    // Joins neighbours of equal style, so "a<color=red></color>b" comes out as the single run
    // "ab".
    if (!runs.empty() && runs.back().color == color && runs.back().size == size) {
        runs.back().text.append(segment);
        return;
    }
    TextRun run;
    run.text = std::string(segment);
    run.color = color;
    run.size = size;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, std::nullopt, 0);
        return runs;
    }
    // Colours and sizes have separate stacks, so their tags may overlap: "</color>" ends the
    // colour even when a size was opened after it.
    std::vector<Color> stack;
    std::vector<int> sizes;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    // 0 means that no size tag is in force.
    auto size = [&] { return sizes.empty() ? 0 : sizes.back(); };
    std::size_t pos = 0;
    std::size_t plainStart = 0;
    // Has to be called before a stack changes and while pos is still on the '<', or the text would
    // take the new style or part of the tag.
    auto flush = [&] { Append(runs, text.substr(plainStart, pos - plainStart), current(), size()); };
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const std::size_t close = text.find('>', pos);
        // With no '>' left, no further tag can be complete; the rest goes out as plain text after
        // the loop.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(pos + 1, close - pos - 1);
        bool consumed = false;
        if (tag.substr(0, 6) == "color=") {
            const std::string_view value = tag.substr(6);
            const auto c = value.substr(0, 1) == "#" ? ParseHexColor(value.substr(1)) : ParseNamedColor(value);
            if (c) {
                flush();
                stack.push_back(*c);
                consumed = true;
            }
        } else if (tag == "/color" && !stack.empty()) {
            flush();
            stack.pop_back();
            consumed = true;
        } else if (tag.substr(0, 5) == "size=") {
            if (const auto n = ParseSize(tag.substr(5))) {
                flush();
                sizes.push_back(*n);
                consumed = true;
            }
        } else if (tag == "/size" && !sizes.empty()) {
            flush();
            sizes.pop_back();
            consumed = true;
        }
        if (consumed) {
            pos = close + 1;
            plainStart = pos;
        } else {
            // Steps over the '<' alone, not the whole tag. In "a<b<color=red>" the first '<'
            // matches up to the same '>', and the colour tag inside is still found.
            ++pos;
        }
    }
    // Tags left open simply hold to the end. After a closing tag at the very end the segment is
    // empty and Append adds nothing.
    Append(runs, text.substr(plainStart), current(), size());
    return runs;
}

}  // namespace quillfen::engine
