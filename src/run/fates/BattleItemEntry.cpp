/*
 * Turns a comma-separated reward text into an entry, or into nothing when the text does not fit.
 * The text is split first, the number of parts is checked next, and only then are the two numbers
 * read, so parts 0 and 1 exist when they are used.
 */
#include "run/fates/BattleItemEntry.h"

#include <vector>

#include "core/ConfigParse.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "BattleItemEntry";

// Empty parts are kept: "2,10," gives three parts, the last one empty, and an empty text gives
// one. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitOnComma(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

std::optional<BattleItemEntry> BattleItemEntry::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = SplitOnComma(text);
    if (parts.size() != 2 && parts.size() != 3) {
        engine::Log::Warning(Channel, "A reward text needs two or three parts: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    const std::optional<std::int32_t> type = ConfigParse::TryParseInt(parts[0]);
    const std::optional<std::int32_t> count = ConfigParse::TryParseInt(parts[1]);
    if (!type || !count) {
        // A half-read entry would pay the wrong thing; none is paid instead.
        engine::Log::Warning(Channel,
                             "A reward text has a type or count that is not an integer: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    BattleItemEntry entry;
    entry.type = static_cast<BattleItemType>(*type);
    entry.count = *count;
    // "2,10" leaves the id absent, while "2,10," sets it to an empty string.
    if (parts.size() == 3) entry.id = std::string(parts[2]);
    return entry;
}

}  // namespace quillfen
