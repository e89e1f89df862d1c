// DialogInfoCfg: one dialog event, read from one line of "Config/DialogInfoCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class DialogInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("name"), cell::Text("content"), cell::TextList("fixedOptions"),
                          cell::Int("count"), cell::TextList("optionPool"), cell::TextList("groupIds"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;                       // text key
    std::string content;                    // text key
    std::vector<std::string> fixedOptions;  // DialogResultCfg ids
    std::int32_t count = 0;                 // options drawn from optionPool
    std::vector<std::string> optionPool;    // DialogResultCfg ids
    std::vector<std::string> groupIds;      // DialogGroupCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
