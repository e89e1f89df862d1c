// ConfigRow: base of every table row. A row type derives from it, declares
// `static constexpr std::string_view Name` (its class name, which is also the
// table's file name under "Config/") and `static constexpr bool HasKey`, and
// fills itself from one text line in Parse. Rows are owned by ConfigTables and
// shared read-only with every reader. Every field of a row type has its own
// initialiser ("int cost = 0;"): a table's rows are default-initialised in
// their block (ConfigRowBlockOf), not zeroed first.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class ConfigRow {
public:
    virtual ~ConfigRow() = default;

    // Cell 0 of the line in keyed tables; stays empty in the unkeyed ones.
    std::string id;

    // Fills the row from its whole line. Throws ConfigError on a data error.
    virtual void Parse(std::string_view line) = 0;
};

}  // namespace quillfen
