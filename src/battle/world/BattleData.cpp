/*
 * Builds, saves, loads and range-checks the record of a run. A single table, Members, pairs each
 * saved element name with its writer and reader; WriteXml walks it in order, while ReadXml looks
 * up each child by name. Readers change a field only when the whole value parses, so a bad or
 * absent element leaves what the record already held. ReadXml ends with HoldToRanges, which
 * corrects numbers that parsed but lie outside their range and trims the cell lists.
 */
#include "battle/world/BattleData.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>

#include "battle/world/BattleModeSystem.h"
#include "config/GlobalCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "BattleData";
constexpr const char* EntryTag = "string";
constexpr const char* ListTag = "ArrayOfString";

// Shared by both role lists. `slots` is the fixed cell count, not the list's current length,
// because a loaded list may be shorter than the board or bench.
void SetEntry(BattleData::StringArray& entries, int index, std::size_t slots, std::string_view id,
              std::string_view list) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots) {
        engine::Log::Error(Channel, std::string(list) + " has no entry " + std::to_string(index));
        return;
    }
    // Writing index 5 into a list of 3 grows it to 6; entries 3 and 4 become "", which reads as
    // empty cells.
    if (entries.size() <= static_cast<std::size_t>(index)) entries.resize(static_cast<std::size_t>(index) + 1);
    entries[static_cast<std::size_t>(index)] = std::string(id);
}

void WriteText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

void WriteInt(pugi::xml_node parent, const char* name, std::int32_t value) {
    WriteText(parent, name, std::to_string(value));
}

// 0.1f is written as "0.1". to_chars adds no terminator, so the string is built from the start and
// end pointers; 32 characters are enough for any float in this form.
void WriteFloat(pugi::xml_node parent, const char* name, float value) {
    // Shortest text that reads back to the same float.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteText(parent, name, std::string(buffer, result.ptr));
}

void WriteBool(pugi::xml_node parent, const char* name, bool value) {
    WriteText(parent, name, value ? "true" : "false");
}

// An empty id still gets its own element. Leaving it out would shift the later ids to other cells,
// since position alone says which cell an entry belongs to.
void WriteEntries(pugi::xml_node list, const BattleData::StringArray& entries) {
    for (const std::string& entry : entries) list.append_child(EntryTag).text().set(entry.c_str());
}

void WriteArray(pugi::xml_node parent, const char* name, const BattleData::StringArray& entries) {
    WriteEntries(parent.append_child(name), entries);
}

// Each inner list gets its own wrapper element, even when empty, so the outer position keeps
// matching the cell.
void WriteNested(pugi::xml_node parent, const char* name, const std::vector<BattleData::StringArray>& entries) {
    pugi::xml_node list = parent.append_child(name);
    for (const auto& inner : entries) WriteEntries(list.append_child(ListTag), inner);
}

void Skip(const char* name, std::string_view why) {
    engine::Log::Warning(Channel, std::string("Saved member ") + name + " skipped: " + std::string(why));
}

// The whole text must be one integer that fits: "12a", " 12" and "3000000000" are all skipped, not
// cut or clamped. `out` is untouched on failure, so the member keeps its earlier value.
bool ReadInt(const pugi::xml_node& node, std::int32_t& out) {
    const std::string_view text = node.text().get();
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        Skip(node.name(), "not an integer");
        return false;
    }
    out = value;
    return true;
}

// Accepts fixed and exponent forms, such as "0.1" and "1e-1". It also lets "inf" and "nan"
// through, which HoldToRanges deals with afterwards.
bool ReadFloat(const pugi::xml_node& node, float& out) {
    const std::string_view text = node.text().get();
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        Skip(node.name(), "not a number");
        return false;
    }
    out = value;
    return true;
}

// The match is exact and case-sensitive: "True" is skipped and the member keeps its value.
bool ReadBool(const pugi::xml_node& node, bool& out) {
    const std::string_view text = node.text().get();
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        Skip(node.name(), "not true or false");
        return false;
    }
    return true;
}

// The entries of a list; false (and nothing read) when it holds too many.
bool ReadEntries(const pugi::xml_node& list, const char* owner, BattleData::StringArray& out) {
    BattleData::StringArray entries;
    for (const pugi::xml_node& child : list.children()) {
        // Comments and whitespace text between the elements are not entries. The tag name of an
        // entry is not checked.
        if (child.type() != pugi::node_element) continue;
        // Tested before adding, so exactly 4096 entries load and one more refuses the whole list.
        if (entries.size() == BattleData::MaxLoadedArrayLength) {
            Skip(owner, "too many entries");
            return false;
        }
        // An entry marked nil and an empty entry both mean "nothing here".
        entries.emplace_back(child.text().get());
    }
    // Assigned only after the last entry passed; a refused list never leaves a partial result
    // behind.
    out = std::move(entries);
    return true;
}

// An element with no children gives a present but empty list, which is different from an optional
// that was never set.
void ReadArray(const pugi::xml_node& node, std::optional<BattleData::StringArray>& out) {
    BattleData::StringArray entries;
    if (ReadEntries(node, node.name(), entries)) out = std::move(entries);
}

// The length limit applies to the outer list and to each inner one. One refused inner list drops
// the whole member, because skipping just that list would move the following cells' equipment up
// by one.
void ReadNested(const pugi::xml_node& node, std::optional<std::vector<BattleData::StringArray>>& out) {
    std::vector<BattleData::StringArray> lists;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (lists.size() == BattleData::MaxLoadedArrayLength) {
            Skip(node.name(), "too many entries");
            return;
        }
        BattleData::StringArray inner;
        if (!ReadEntries(child, node.name(), inner)) return;
        lists.push_back(std::move(inner));
    }
    out = std::move(lists);
}

// One saved member: its element name and how it is written and read.
struct Member {
    // Matched exactly against the element name on loading, so names in the table must be unique:
    // the search stops at the first match.
    const char* name;
    std::function<void(const BattleData&, pugi::xml_node)> write;
    std::function<void(BattleData&, const pugi::xml_node&)> read;
};

// The field name is also the element name. Renaming a field therefore changes the save format: the
// value under the old name would be logged as unknown and ignored.
#define QF_INT(field)                                                                                                 \
    Member {                                                                                                          \
#field,                                                                                                       \
            [](const BattleData& d,                                                                                   \
               pugi::xml_node p) { WriteInt(p, #field, d.field); },                                                   \
                                                                 [](BattleData & d,                                   \
                                                                    const pugi::xml_node& n) { ReadInt(n, d.field); } \
    }
#define QF_BOOL(field)                                                                                       \
    Member {                                                                                                 \
#field, [](const BattleData& d,                                                                      \
                   pugi::xml_node p) { WriteBool(p, #field, d.field); }, [](BattleData & d,                  \
                                                                            const pugi::xml_node&            \
                                                                                n) { ReadBool(n, d.field); } \
    }
// An unset optional writes no element, while a set but empty list writes an empty one, so both
// states survive saving and loading.
#define QF_OPT_ARRAY(field)                                                    \
    Member {                                                                   \
#field,                                                                      \
            [](const BattleData& d, pugi::xml_node p) {                              \
                if (d.field) WriteArray(p, #field, *d.field);                        \
            },                                                                       \
            [](BattleData& d, const pugi::xml_node& n) { ReadArray(n, d.field); } \
    }
// Written even when empty. Reading goes through a local list, so a refused one leaves the current
// cells in place; an accepted one replaces them at whatever length the file gives.
#define QF_ARRAY(field)                                                                  \
    Member {                                                                             \
#field, [](const BattleData& d, pugi::xml_node p) { WriteArray(p, #field, d.field); }, \
            [](BattleData& d, const pugi::xml_node& n) {                                    \
                BattleData::StringArray entries;                                            \
                if (ReadEntries(n, #field, entries)) d.field = std::move(entries);          \
            } \
    }
// Follows the optional-array rule: unset writes nothing, and a set list keeps its empty cells.
#define QF_NESTED(field)                                                        \
    Member {                                                                    \
#field,                                                                       \
            [](const BattleData& d, pugi::xml_node p) {                               \
                if (d.field) WriteNested(p, #field, *d.field);                        \
            },                                                                        \
            [](BattleData& d, const pugi::xml_node& n) { ReadNested(n, d.field); } \
    }

// The saved order: the plain fields, then the properties as declared.
const std::vector<Member>& Members() {
    // Built once, on the first call. The order here is the order of the written elements; reading
    // does not depend on it. A new saved field needs an entry here, or it is neither written nor
    // read.
    static const std::vector<Member> members = {
        QF_INT(SceneId),
        Member{"GoldRate", [](const BattleData& d, pugi::xml_node p) { WriteFloat(p, "GoldRate", d.GoldRate); },
               [](BattleData& d, const pugi::xml_node& n) { ReadFloat(n, d.GoldRate); }},
        QF_OPT_ARRAY(EquipShops),
        QF_INT(Hp),
        QF_INT(Gold),
        QF_INT(Exp),
        QF_INT(Level),
        QF_INT(Wave),
        QF_INT(BaseInterest),
        QF_INT(BaseIncome),
        QF_INT(MaxInterestIncome),
        QF_INT(MaxHp),
        QF_INT(Population),
        QF_INT(WinCount),
        QF_INT(LoseCount),
        QF_INT(AllWinCount),
        QF_INT(AllLoseCount),
        QF_OPT_ARRAY(Shops),
        QF_ARRAY(PlayerRoles),
        QF_ARRAY(KeepRoles),
        QF_INT(UnlockedSlot),
        QF_OPT_ARRAY(BackpackEquipments),
        QF_NESTED(PlayerRoleEquipments),
        QF_NESTED(KeepRoleEquipments),
        QF_BOOL(Locked),
        QF_INT(ShopRandomSeed),
        QF_INT(EnemyRandomSeed),
        QF_BOOL(NeedShowAD),
        QF_BOOL(LastWin),
        QF_INT(CallupCost),
        QF_INT(CallupCostAdd),
        QF_INT(CallupWave),
        QF_OPT_ARRAY(Honors),
        QF_INT(NewerHelpTimes),
        QF_INT(NewerLosingStreak),
    };
    return members;
}

#undef QF_INT
#undef QF_BOOL
#undef QF_OPT_ARRAY
#undef QF_ARRAY
#undef QF_NESTED

}  // namespace

// These values are also the fallback for loading into a new record, since members absent from the
// file stay as set here. Fields not named here, such as ShopRandomSeed and CallupWave, keep the 0
// from their declarations.
BattleData::BattleData() {
    GoldRate = 0.1f;
    ResetData();
    // The parentheses make 32 empty strings, so every board cell has an entry from the start.
    PlayerRoles = StringArray(PlayerRoleSlots);
    KeepRoles = StringArray(KeepRoleSlots);
    MaxHp = MAX_HP;
    Population = 1;
    Hp = MAX_HP;
    Gold = 1;
    Exp = 0;
    Level = 1;
    Wave = 1;
    BaseInterest = 0;
    BaseIncome = 0;
    MaxInterestIncome = MAX_INTEREST_INCOME;
    NeedShowAD = false;
    EnemyRandomSeed = engine::SharedRandom::Get().Range(0, 2147483647);
}

// Replaces the four level and gold tables and leaves the rest of the record alone, Prioritys
// included. The highest key of ExpLevels, here 10, also limits the level in HoldToRanges.
void BattleData::ResetData() {
    ExpLevels = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 9}, {5, 21}, {6, 41}, {7, 71}, {8, 111}, {9, 161}, {10, 161}};
    LevelGolds = {{1, 1}, {2, 2}, {5, 3}, {10, 4}, {15, 5}};
    WinGolds = {{3, 1}, {6, 2}, {9, 3}};
    LoseGolds = {{2, 1}, {4, 2}, {6, 3}};
}

// Only appends: a second call on the same element would add each child again. The node is a
// handle, so passing it by value still writes into the caller's document.
void BattleData::WriteXml(pugi::xml_node element) const {
    for (const Member& member : Members()) member.write(*this, element);
}

// Children may come in any order. If a name appears twice, the later one that parses wins.
void BattleData::ReadXml(const pugi::xml_node& element) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        bool known = false;
        for (const Member& member : Members()) {
            if (std::strcmp(member.name, child.name()) == 0) {
                member.read(*this, child);
                known = true;
                break;
            }
        }
        if (!known) engine::Log::Info(Channel, std::string("Unknown saved member ignored: ") + child.name());
    }
    // Runs after all children, so it also checks values the file did not set.
    HoldToRanges();
}

namespace {

// Values within range return early and log nothing; Hp -5 with the range 0 to 100000 becomes 0
// with a warning. `low` must not exceed `high`, as std::clamp requires.
void Hold(std::int32_t& value, std::int32_t low, std::int32_t high, const char* name) {
    const std::int32_t held = std::clamp(value, low, high);
    if (held == value) return;
    engine::Log::Warning(Channel, std::string("Saved member ") + name + " " + std::to_string(value) +
                                      " is out of its range; " + std::to_string(held) + " is kept");
    value = held;
}

// Only ever shortens: 40 entries for 32 cells lose the last 8, while a list of 3 stays at 3 and is
// grown later by SetEntry.
template <class List>
void Cut(List& list, std::size_t cells, const char* name) {
    if (list.size() <= cells) return;
    engine::Log::Warning(Channel, std::string("Saved member ") + name + " has " + std::to_string(list.size()) +
                                      " entries for " + std::to_string(cells) + " cells; the rest are dropped");
    list.resize(cells);
}

}  // namespace

// Each field is held on its own, so Hp is not compared with MaxHp. SceneId and the seeds are left
// as they are.
void BattleData::HoldToRanges() {
    Hold(Hp, 0, MaxLife, "Hp");
    Hold(MaxHp, 0, MaxLife, "MaxHp");
    Hold(Gold, 0, GlobalCfg::MaxCoin, "Gold");
    // The table is unordered, so every key is looked at to find the highest. Starting from 1 keeps
    // the upper limit at 1 or more even if the table were empty.
    std::int32_t topLevel = 1;
    for (const auto& [level, need] : ExpLevels) topLevel = std::max(topLevel, level);
    Hold(Level, 1, std::min(topLevel, BattleModeSystem::MaxLevel), "Level");
    // Not the table's last need: the gain that reaches the top level is kept whole, so a run at its top
    // stands above that need.
    Hold(Exp, 0, MaxCount, "Exp");
    Hold(Wave, 1, MaxWave, "Wave");
    Hold(Population, 1, static_cast<std::int32_t>(PlayerRoleSlots), "Population");
    // The pairs carry pointers to the members, so Hold changes the record itself and not a copy.
    for (auto [field, name] : {std::pair{&BaseInterest, "BaseInterest"}, std::pair{&BaseIncome, "BaseIncome"},
                               std::pair{&MaxInterestIncome, "MaxInterestIncome"}, std::pair{&WinCount, "WinCount"},
                               std::pair{&LoseCount, "LoseCount"}, std::pair{&AllWinCount, "AllWinCount"},
                               std::pair{&AllLoseCount, "AllLoseCount"}, std::pair{&UnlockedSlot, "UnlockedSlot"},
                               std::pair{&CallupCost, "CallupCost"}, std::pair{&CallupCostAdd, "CallupCostAdd"},
                               std::pair{&NewerHelpTimes, "NewerHelpTimes"},
                               std::pair{&NewerLosingStreak, "NewerLosingStreak"}}) {
        Hold(*field, 0, MaxCount, name);
    }
    // -1: no call-up yet this run.
    Hold(CallupWave, -1, MaxWave, "CallupWave");
    // Written as a negated "in range" test so that NaN, which fails every comparison, is caught
    // too. NaN and negatives become 0, and infinity becomes 100.
    if (!(GoldRate >= 0.0f && GoldRate <= MaxGoldRate)) {
        const float held = GoldRate > MaxGoldRate ? MaxGoldRate : 0.0f;
        engine::Log::Warning(Channel, "Saved member GoldRate is out of its range; " + std::to_string(held) + " is kept");
        GoldRate = held;
    }
    Cut(PlayerRoles, PlayerRoleSlots, "PlayerRoles");
    Cut(KeepRoles, KeepRoleSlots, "KeepRoles");
    // The equipment lists match the role lists cell by cell, so they are cut to the same counts;
    // an unset one stays unset.
    if (PlayerRoleEquipments) Cut(*PlayerRoleEquipments, PlayerRoleSlots, "PlayerRoleEquipments");
    if (KeepRoleEquipments) Cut(*KeepRoleEquipments, KeepRoleSlots, "KeepRoleEquipments");
}

// Changes the role id only; the equipment stored for that cell in PlayerRoleEquipments is not
// touched.
void BattleData::SetPlayerRole(int index, std::string_view id) {
    SetEntry(PlayerRoles, index, PlayerRoleSlots, id, "PlayerRoles");
}

void BattleData::SetKeepRole(int index, std::string_view id) {
    SetEntry(KeepRoles, index, KeepRoleSlots, id, "KeepRoles");
}

}  // namespace quillfen
