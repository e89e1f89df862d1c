// ChapterInfoCfg: unlock and rewards of one chapter, under the chapter's id, read from one line of
// "Config/ChapterInfoCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; lines with fewer than 7 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChapterRewardCondition.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ChapterInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ChapterInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 7;

    std::int32_t chapterIndex = 0;               // cell 1
    std::int32_t unlockLevel = 0;                // cell 2
    std::vector<std::string> rewardRoleGroups;   // cell 3
    std::vector<std::int32_t> rewardCardCounts;  // cell 4
    std::vector<std::int32_t> rewardGems;        // cell 5
    std::vector<std::int32_t> rewardExp;         // cell 6
    std::optional<std::vector<ChapterRewardCondition>>
        rewardConditions;  // cells 7-12: reward level n needs conditions 0 to n

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
