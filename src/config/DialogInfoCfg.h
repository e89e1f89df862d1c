// DialogInfoCfg: one dialog event, read from one line of "Config/DialogInfoCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 7 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class DialogInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 7;

    std::string name;                       // cell 1: text key
    std::string content;                    // cell 2: text key
    std::vector<std::string> fixedOptions;  // cell 3: DialogResultCfg ids
    std::int32_t count = 0;                 // cell 4: options drawn from optionPool
    std::vector<std::string> optionPool;    // cell 5: DialogResultCfg ids
    std::vector<std::string> groupIds;      // cell 6: DialogGroupCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
