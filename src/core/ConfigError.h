// ConfigError: a data error found while reading one table line (a strict cell
// that is not a whole number, a line with too few cells). Thrown by the cell
// conversions and row parses, caught by ConfigTables, which adds the table
// name and line and keeps the first error of a failed load.
#pragma once

#include <stdexcept>
#include <string>

namespace quillfen {

class ConfigError : public std::runtime_error {
public:
    // column: the cell index (from 0) the error is about; -1 for the whole line.
    ConfigError(int column, const std::string& message) : std::runtime_error(message), column_(column) {}

    int Column() const { return column_; }

private:
    int column_;
};

}  // namespace quillfen
