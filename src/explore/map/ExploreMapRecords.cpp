/*
 * Turns map nodes and edges into flat records for the save file and back. A node's content is
 * packed into two texts whose meaning depends on its event type, with '|' between entries and ','
 * between the fields of one entry. The writing and reading helpers come in pairs, so a change to
 * the field order on one side needs the same change on the other. Reading is strict: a malformed
 * entry makes ToNode return null with a reason, which ExploreMap::LoadFromData logs when it
 * refuses the map.
 */
#include "explore/map/ExploreMapRecords.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "explore/map/ExploreEventPool.h"

namespace quillfen {

namespace {

// Keeps empty pieces, so "a||b" gives three parts and an empty text gives one empty part; the
// result is never empty. The parts are views into the given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// to_chars writes the shortest form that reads back as the same float and ignores the locale, so a
// decimal comma cannot clash with the field separator. It adds no terminating zero, hence the
// string is built from result.ptr.
std::string FormatFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Accepts a text only when all of it is the number: "12" passes, while "12x", " 12", an empty text
// and a value out of range give nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which would spread through later sums.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// One enemy is written as role, star, stat scale, level and cell, such as "wolf,2,1.5,7,3". Ids
// are not escaped, so they must contain neither ',' nor '|'.
std::string FightText(const MonsterWave& group) {
    std::string text;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const MonsterSpawn& s = group[i];
        if (i > 0) text += '|';
        text += s.roleId + ',' + std::to_string(s.star) + ',' + FormatFloat(s.statScale) + ',' +
                std::to_string(s.level) + ',' + std::to_string(s.cellIndex);
    }
    return text;
}

// An item without an id leaves the middle field empty but keeps both commas, so ReadItems still
// finds three fields.
std::string ItemsText(const std::vector<BattleItemEntry>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += '|';
        text += std::to_string(static_cast<int>(items[i].type)) + ',' + items[i].id.value_or("") + ',' +
                std::to_string(items[i].count);
    }
    return text;
}

bool ReadFight(std::string_view text, MonsterWave& group, std::string& error) {
    // An empty text means no enemies. Without this line Split would return one empty part, which
    // would be refused as a bad enemy.
    if (text.empty()) return true;
    for (std::string_view part : Split(text, '|')) {
        const std::vector<std::string_view> v = Split(part, ',');
        std::optional<int> star, level, cell;
        std::optional<float> scale;
        if (v.size() == 5) {
            star = ParseNumber<int>(v[1]);
            scale = ParseNumber<float>(v[2]);
            level = ParseNumber<int>(v[3]);
            cell = ParseNumber<int>(v[4]);
        }
        // The numbers are parsed only when there are five fields; the size is tested first here so
        // that v[0] is not read from a wrong split.
        if (v.size() != 5 || v[0].empty() || !star || !scale || !level || !cell) {
            error = "bad enemy \"" + std::string(part) + "\"";
            return false;
        }
        // The struct takes the cell before scale and level, unlike the text, where the cell comes
        // last.
        group.push_back(MonsterSpawn{std::string(v[0]), *star, *cell, *scale, *level, std::nullopt});
    }
    return true;
}

bool ReadItems(std::string_view text, std::vector<BattleItemEntry>& items, std::string& error) {
    if (text.empty()) return true;
    for (std::string_view part : Split(text, '|')) {
        const std::vector<std::string_view> v = Split(part, ',');
        std::optional<int> type, count;
        if (v.size() == 3) {
            type = ParseNumber<int>(v[0]);
            count = ParseNumber<int>(v[2]);
        }
        // Type and count are set only when there were exactly three fields, so this test also
        // covers a wrong field count and makes v[1] below valid.
        if (!type || !count) {
            error = "bad battle item \"" + std::string(part) + "\"";
            return false;
        }
        BattleItemEntry entry{static_cast<BattleItemType>(*type), std::nullopt, *count};
        // An empty field goes back to no id, the reverse of value_or in ItemsText.
        if (!v[1].empty()) entry.id = std::string(v[1]);
        items.push_back(std::move(entry));
    }
    return true;
}
}  // namespace

ExploreMapNodeRecord ExploreMapRecords::ToRecord(const ExploreMapNode& node) {
    ExploreMapNodeRecord record;
    // The graph index is saved as the id because the edge records name their ends by it.
    record.id = node.GetIndex();
    record.weight = node.GetLanePosition();
    record.depth = node.GetDepth();
    record.eventType = node.GetEventType();
    // The record's visited field carries the hidden flag; ToNode reads it back the same way.
    record.visited = node.IsHidden();
    switch (node.GetEventType()) {
        case ExploreEventTypes::Dialog:
            record.eventText = node.GetEventId();
            break;
        case ExploreEventTypes::Trader: {
            std::string text = node.GetEventId();
            // Empty goods still get their separator, which keeps the slots in place: trader "t1"
            // with "a", nothing and "b" becomes "t1|a||b".
            for (const std::string& good : node.GetParams()) text += '|' + good;
            record.eventText = std::move(text);
            record.extraText = FormatFloat(node.GetPriceFactor());
            break;
        }
        case ExploreEventTypes::Fight:
            record.eventText = FightText(node.GetMonsterGroup());
            // A node without a reward list leaves extraText unset, which is not the same as an
            // empty list: that is saved as an empty text and comes back as an empty list.
            if (node.GetBattleItems()) record.extraText = ItemsText(*node.GetBattleItems());
            break;
        default:
            break;
    }
    return record;
}

// Builds a node that has no graph index yet; LoadFromData sets it through AddNodeAt, and checks
// the depth before calling. On null, error holds the reason.
std::shared_ptr<ExploreMapNode> ExploreMapRecords::ToNode(const ExploreMapNodeRecord& record, std::string& error) {
    if (!std::isfinite(record.weight)) {
        error = "lane position is not a number";
        return nullptr;
    }
    auto node = std::make_shared<ExploreMapNode>(record.weight, record.depth);
    node->SetEventType(record.eventType);
    node->SetHidden(record.visited);
    // Without an event text the node keeps only its type and hidden flag; extraText is not read.
    if (!record.eventText) return node;
    const std::string& text = *record.eventText;
    switch (record.eventType) {
        case ExploreEventTypes::Dialog:
            node->SetEventId(text);
            break;
        case ExploreEventTypes::Trader: {
            const std::vector<std::string_view> parts = Split(text, '|');
            // The + 1 is for the trader's id, which comes before the goods. The limit also keeps
            // the index i - 1 below inside the goods list.
            if (parts.size() > static_cast<std::size_t>(ExploreEventPool::GoodsPerTrader) + 1) {
                error = "a trader with more than five goods";
                return nullptr;
            }
            node->SetEventId(std::string(parts[0]));
            // The list has its full length from the start, so a text with fewer goods leaves the
            // remaining slots empty.
            std::vector<std::string> goods(ExploreEventPool::GoodsPerTrader);
            for (std::size_t i = 1; i < parts.size(); ++i) goods[i - 1] = std::string(parts[i]);
            node->SetParams(std::move(goods));
            // A record without a factor gets 1, not the 0 a new node starts with.
            float factor = 1.0f;
            if (record.extraText) {
                const std::optional<float> read = ParseNumber<float>(*record.extraText);
                if (!read) {
                    error = "bad price factor \"" + *record.extraText + "\"";
                    return nullptr;
                }
                factor = *read;
            }
            node->SetPriceFactor(factor);
            break;
        }
        case ExploreEventTypes::Fight: {
            MonsterWave group;
            // Enemies read before a bad entry are dropped with the local group.
            if (!ReadFight(text, group, error)) return nullptr;
            node->SetMonsterGroup(std::move(group));
            if (record.extraText) {
                std::vector<BattleItemEntry> items;
                if (!ReadItems(*record.extraText, items, error)) return nullptr;
                node->SetBattleItems(std::move(items));
            }
            break;
        }
        default:
            break;
    }
    return node;
}

ExploreMapEdgeRecord ExploreMapRecords::ToRecord(const MapGraphEdge& edge) {
    ExploreMapEdgeRecord record;
    record.index = edge.GetIndex();
    record.from = edge.GetFrom();
    record.to = edge.GetTo();
    return record;
}

}  // namespace quillfen
