// DialogGroupCfg: one dialog group, read from one line of "Config/DialogGroupCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its columns ask (Columns.leastCells)
// fails the load.
#pragma once

#include <string_view>

#include "config/StageGroupRow.h"

namespace quillfen {

class DialogGroupCfg : public StageGroupRow<DialogGroupCfg> {
public:
    static constexpr std::string_view Name = "DialogGroupCfg";
};

}  // namespace quillfen
