// ChapterInfoCfg: unlock and rewards of one chapter, under the chapter's id, read from one line of
// "Config/ChapterInfoCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChapterRewardCondition.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ChapterInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ChapterInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Int("chapterIndex"), cell::Int("unlockLevel"), cell::TextList("rewardRoleGroups"),
        cell::IntList("rewardCardCounts"), cell::IntList("rewardGems"), cell::IntList("rewardExp"),
        cell::LineMayEndHere(), cell::Records<ChapterRewardCondition, 3>("rewardConditions"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t chapterIndex = 0;
    std::int32_t unlockLevel = 0;
    std::vector<std::string> rewardRoleGroups;
    std::vector<std::int32_t> rewardCardCounts;
    std::vector<std::int32_t> rewardGems;
    std::vector<std::int32_t> rewardExp;
    std::optional<std::vector<ChapterRewardCondition>> rewardConditions;  // reward level n needs conditions 0 to n

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
