// DataProblemLog: the problems the data validator finds, each with its table
// file, line and column (by number, and by name from the table's row class). Owned by DataValidator and handed to the
// rule checks; it also remembers which line every loaded row came from, so a rule can report a row by pointer.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ConfigRow.h"
#include "core/ConfigTables.h"

namespace quillfen {

struct DataProblem {
    std::string file;
    int line = 0;     // 1-based; 0 for the file as a whole
    int column = -1;  // cell index from 0; -1 for the whole line or file
    std::string message;
    std::string columnName;  // the column's name in its row class; empty when it has none

    // "file:line:column (name): message", with "*" for an unknown line or
    // column and no name where the column has none.
    std::string ToString() const;
};

class DataProblemLog {
public:
    explicit DataProblemLog(std::string configDir) : configDir_(std::move(configDir)) {}

    std::string FileOf(std::string_view table) const;

    void Add(std::string_view table, int line, int column, std::string message);
    void AtTable(std::string_view table, std::string message) { Add(table, 0, -1, std::move(message)); }
    // A problem of a data file that is no table (an atlas), named by its path.
    void AtFile(std::string path, std::string message) {
        problems_.push_back(DataProblem{std::move(path), 0, -1, std::move(message), {}});
    }
    void AtRow(std::string_view table, const ConfigRow* row, int column, std::string message);

    // Remembers the line of every row of a loaded table.
    void IndexRows(const ConfigTable& table);

    const std::vector<DataProblem>& Problems() const { return problems_; }

private:
    std::string configDir_;
    std::vector<DataProblem> problems_;
    std::unordered_map<const ConfigRow*, int> lines_;
};

}  // namespace quillfen
