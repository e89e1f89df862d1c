// ExploreDialogChoice: one choice an explore dialog offers, a record of cells embedded in a table row:
// the id of the option's DialogResultCfg row. A blank cell is no choice, so a run of option cells read
// as records gives the filled ones in order.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class ExploreDialogChoice : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("resultId"));
    static constexpr int Width = Columns.size;

    std::string resultId;  // a DialogResultCfg id, as written

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
