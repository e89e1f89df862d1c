#include "engine/ui/RichText.h"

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
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Append(std::vector<TextRun>& runs, std::string_view segment, const std::optional<Color>& color) {
    if (segment.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(segment);
        return;
    }
    TextRun run;
    run.text = std::string(segment);
    run.color = color;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, std::nullopt);
        return runs;
    }
    std::vector<Color> stack;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    std::size_t pos = 0;
    std::size_t plainStart = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const std::size_t close = text.find('>', pos);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(pos + 1, close - pos - 1);
        bool consumed = false;
        if (tag.substr(0, 7) == "color=#") {
            if (auto c = ParseHexColor(tag.substr(7))) {
                Append(runs, text.substr(plainStart, pos - plainStart), current());
                stack.push_back(*c);
                consumed = true;
            }
        } else if (tag == "/color" && !stack.empty()) {
            Append(runs, text.substr(plainStart, pos - plainStart), current());
            stack.pop_back();
            consumed = true;
        }
        if (consumed) {
            pos = close + 1;
            plainStart = pos;
        } else {
            ++pos;
        }
    }
    Append(runs, text.substr(plainStart), current());
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace quillfen::engine
