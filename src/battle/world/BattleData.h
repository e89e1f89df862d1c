// The record of one run: every value that outlives a fight, a scene or the app
// (hit points, coins, the roles on board and bench by cell, equipment, shop
// offers, honors, the new-player track). Owned by the mode's save record; the
// battle world, the battle mode and the systems that save into it hold the same
// object. Its XML form (one child element per saved member, in a fixed order)
// is written and read here, side by side, so the two never drift apart.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace quillfen {

class BattleData {
public:
    using StringArray = std::vector<std::string>;
    using LevelMap = std::unordered_map<std::int32_t, std::int32_t>;
    // Per run level, the shop's weights of the role cost tiers (entry i is tier i + 1).
    using PriorityTable = std::map<std::int32_t, std::vector<float>>;

    static constexpr std::int32_t MAX_HP = 30;
    static constexpr std::int32_t MAX_INTEREST_INCOME = 5;
    static constexpr std::size_t PlayerRoleSlots = 32;
    static constexpr std::size_t KeepRoleSlots = 8;
    // Loading refuses arrays longer than this: a record never needs more, and a
    // hostile file must not make us allocate without bound.
    static constexpr std::size_t MaxLoadedArrayLength = 4096;
    // What a read number is held to (see HoldToRanges): far beyond any run, and far enough from the int
    // limit that the run's sums on them cannot overflow.
    static constexpr std::int32_t MaxLife = 100'000;
    static constexpr std::int32_t MaxWave = 100'000;
    static constexpr std::int32_t MaxCount = 1'000'000;
    static constexpr float MaxGoldRate = 100.0f;

    // Fresh run values; draws EnemyRandomSeed from the shared random source.
    BattleData();

    // Saved plain fields (written first).
    std::int32_t SceneId = 0;
    float GoldRate = 0.0f;
    std::optional<StringArray> EquipShops;

    // Saved properties, in their saved order.
    std::int32_t Hp = 0;
    std::int32_t Gold = 0;
    std::int32_t Exp = 0;
    std::int32_t Level = 0;
    std::int32_t Wave = 0;
    std::int32_t BaseInterest = 0;
    std::int32_t BaseIncome = 0;
    std::int32_t MaxInterestIncome = 0;
    std::int32_t MaxHp = 0;
    std::int32_t Population = 0;
    std::int32_t WinCount = 0;
    std::int32_t LoseCount = 0;
    std::int32_t AllWinCount = 0;
    std::int32_t AllLoseCount = 0;
    std::optional<StringArray> Shops;
    // RoleCfg id per player board cell; "" is an empty cell.
    StringArray PlayerRoles;
    // RoleCfg id per bench cell; "" is an empty cell.
    StringArray KeepRoles;
    std::int32_t UnlockedSlot = 0;
    std::optional<StringArray> BackpackEquipments;
    // Per cell, the equipment ids worn there; an empty list is an empty entry.
    std::optional<std::vector<StringArray>> PlayerRoleEquipments;
    std::optional<std::vector<StringArray>> KeepRoleEquipments;
    bool Locked = false;
    std::int32_t ShopRandomSeed = 0;
    std::int32_t EnemyRandomSeed = 0;
    bool NeedShowAD = false;
    bool LastWin = false;
    std::int32_t CallupCost = 0;
    std::int32_t CallupCostAdd = 0;
    std::int32_t CallupWave = 0;
    std::optional<StringArray> Honors;
    std::int32_t NewerHelpTimes = 0;
    std::int32_t NewerLosingStreak = 0;

    // Built-in tables, never saved.
    LevelMap ExpLevels;
    LevelMap LevelGolds;
    LevelMap WinGolds;
    LevelMap LoseGolds;
    // The battle shop's own table, handed over when it saves; never saved here.
    std::shared_ptr<const PriorityTable> Prioritys;

    // Puts the built-in level tables in place (the constructor's job).
    void ResetData();

    // Entry [index] of PlayerRoles / KeepRoles ("" empties the cell), growing the list up to it; an index
    // outside the slots is logged and changes nothing.
    void SetPlayerRole(int index, std::string_view id);
    void SetKeepRole(int index, std::string_view id);

    // Appends one child per saved member to `element`, in the saved order;
    // members that are none are left out.
    void WriteXml(pugi::xml_node element) const;
    // Sets every member found among the children of `element`. The file is
    // outside input: a value that does not parse, an unknown member or an
    // over-long array is logged and skipped, and loading goes on.
    // Then every number read is held to its range (HoldToRanges).
    void ReadXml(const pugi::xml_node& element);
    // Holds each number to what the run can play, logging every value it changes: life and maximum life
    // 0 to MaxLife (life may stand above the maximum: the talents' temporary maximum is added at the
    // run's start), coins 0 to the purse's top, level 1 to the level table's top, experience 0 to MaxCount
    // (a run at the top level keeps the gain past the table's last need), the wave 1 to MaxWave, population 1 to the board's cells, incomes, interests,
    // costs and counts 0 to MaxCount, the gold rate 0 to MaxGoldRate; board and bench lists beyond
    // their cells are cut to them. Seeds are any number.
    void HoldToRanges();
};

}  // namespace quillfen
