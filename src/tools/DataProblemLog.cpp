/*
 * Collects the validator's problems and turns each into one printable line. Rules report by table
 * name, or by row pointer, which is traced to its line through the map that IndexRows fills; a
 * table must therefore be indexed before its rows are reported. Add joins both ways and looks up
 * the column's name.
 */
#include "tools/DataProblemLog.h"

#include <utility>

#include "core/ConfigColumns.h"
#include "core/ConfigRowRegistry.h"

namespace quillfen {

std::string DataProblem::ToString() const {
    const std::string text = file + ":" + (line > 0 ? std::to_string(line) : std::string("*")) + ":" +
                             (column >= 0 ? std::to_string(column) : std::string("*")) +
                             (columnName.empty() ? std::string() : " (" + columnName + ")") + ": " + message;
    // Problems quote the data; a control byte in it must not reach the terminal as itself.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The unsigned type keeps bytes from 0x80 up out of the control range, so UTF-8 text
        // passes unchanged, while a newline becomes "\x0a".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string DataProblemLog::FileOf(std::string_view table) const {
    return configDir_ + "/" + std::string(table) + ".txt";
}

void DataProblemLog::Add(std::string_view table, int line, int column, std::string message) {
    const ConfigTableKind* kind = ConfigRowRegistry::Find(table);
    std::string name = kind != nullptr ? ConfigColumns::NameOf(kind->columns, column) : std::string();
    problems_.push_back(DataProblem{FileOf(table), line, column, std::move(message), std::move(name)});
}

void DataProblemLog::AtRow(std::string_view table, const ConfigRow* row, int column, std::string message) {
    const auto found = lines_.find(row);
    Add(table, found == lines_.end() ? 0 : found->second, column, std::move(message));
}

void DataProblemLog::IndexRows(const ConfigTable& table) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        lines_[table.rows[i].get()] = table.lines[i];
    }
}

}  // namespace quillfen
