/*
 * Reads a reward entry from comma-separated text and writes one as a readable label. Parse cuts
 * the text at each comma and hands the first two parts to ParseInt. The label from ToString is not
 * input for Parse.
 */
#include "run/rewards/BattleItemEntry.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "BattleReward";

// Trims blanks at both ends, then needs the whole rest to be one number that fits 32 bits: " 12 "
// gives 12, while "12a" and "3000000000" fail. After a failure out may still have changed, as
// "12a" leaves 12 in it.
bool ParseInt(std::string_view text, std::int32_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<BattleItemEntry> BattleItemEntry::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    BattleItemEntry entry;
    std::int32_t type = 0;
    // The size test runs first and guards parts[0] and parts[1]; an empty text still gives one
    // empty part and is refused here.
    if ((parts.size() != 2 && parts.size() != 3) || !ParseInt(parts[0], type) || !ParseInt(parts[1], entry.count)) {
        engine::Log::Warning(Channel, "Not a reward entry: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    // The number is not checked against the known kinds; ToString has a default case for the
    // others.
    entry.type = static_cast<BattleItemType>(type);
    // "1,5," has an empty third part, so its id is present but empty, while "1,5" has no id at
    // all.
    if (parts.size() == 3) entry.id = std::string(parts[2]);
    return entry;
}

std::string BattleItemEntry::ToString() const {
    std::string name;
    switch (type) {
        case BattleItemType::None:
            name = "None";
            break;
        case BattleItemType::Coin:
            name = "Coin";
            break;
        case BattleItemType::HP:
            name = "HP";
            break;
        case BattleItemType::BaseIncome:
            name = "BaseIncome";
            break;
        case BattleItemType::Interest:
            name = "Interest";
            break;
        case BattleItemType::Exp:
            name = "Exp";
            break;
        case BattleItemType::Role:
            name = "Role";
            break;
        case BattleItemType::Equipment:
            name = "Equipment";
            break;
        default:
            name = std::to_string(static_cast<int>(type));
            break;
    }
    return name + "_" + id.value_or("") + " x" + std::to_string(count);
}

}  // namespace quillfen
