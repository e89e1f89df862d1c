// ConfigSubRecord: base of the small records embedded in a row (PropertyData, all
// numbers, goes without it), each read from a run of the row's cells. Records are
// value members of their row; made only through ConfigParse::ParseRecord(s).
#pragma once

#include <span>
#include <string_view>

namespace quillfen {

class ConfigSubRecord {
public:
    virtual ~ConfigSubRecord() = default;

    // Reads cells[first] onwards in the record's own order; `last` is the end of
    // the run, both included. Throws ConfigError on a strict cell that is bad.
    virtual void Parse(std::span<const std::string_view> cells, int first, int last) = 0;

protected:
    ConfigSubRecord() = default;
    ConfigSubRecord(const ConfigSubRecord&) = default;
    ConfigSubRecord& operator=(const ConfigSubRecord&) = default;
};

}  // namespace quillfen
