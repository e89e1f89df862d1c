/*
 * Reads each registered table's raw text, checks its format, paths and number cells, and then asks
 * the table store to load it. Raw checks come first, so a table that fails to load still gets its
 * line-by-line problems. Checks that look across tables or at sprites run once, after the loop has
 * tried every table. Findings gather in one log, whose problems are returned at the end. Line
 * numbers count from 1 and columns from 0, with column -1 for a problem of the whole line.
 */
#include "tools/DataValidator.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "config/ConfigRowTypes.h"
#include "core/ConfigColumns.h"
#include "core/ConfigParse.h"
#include "core/ConfigRowRegistry.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/assets/BundleNaming.h"
#include "tools/DataRuleChecks.h"
#include "tools/SpriteChecks.h"

namespace quillfen {

namespace {

// Zero-based cell holding the byte at offset, found by counting the '|' before it. In "a|b|c",
// offset 4 has two bars before it, so the result is 2.
int CellOf(std::string_view line, std::size_t offset) {
    int cell = 0;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
        cell += line[i] == '|' ? 1 : 0;
    }
    return cell;
}

// Calls fn(number, line) with lines counted from 1 and the line feed cut off. A final line feed
// yields one more, empty line: "a\nb\n" gives "a", "b" and "", and empty text gives a single empty
// line. The views point into text, which must outlive their use.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    int number = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        fn(++number, text.substr(start, end - start));
        if (feed == std::string_view::npos) {
            return;
        }
        start = feed + 1;
    }
}

bool BadListPart(std::string_view part, bool isInt) {
    return isInt ? !ConfigParse::TryParseInt(part).has_value() : !ConfigParse::TryParseFloat(part).has_value();
}

}  // namespace

// log_ is built from the member dataDir_, not the parameter, which has been moved from by then.
// This relies on dataDir_ being declared before log_ in the class.
DataValidator::DataValidator(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), log_((dataDir_ / "Config").string()) {}

// Row types must be registered before their names are walked, and the source set before the first
// load. The store keeps the folder source after the return, while the stderr setting is put back.
std::vector<DataProblem> DataValidator::Run() {
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(dataDir_));
    FolderTextSource files(dataDir_);
    // Load failures are reported below with their location; the store's own
    // log lines would only repeat them.
    const bool hadStderr = engine::Log::StderrEnabled();
    engine::Log::SetStderrEnabled(false);

    for (std::string_view table : ConfigRowTypes::Names()) {
        // Through the same checks as the game's own reads: a folder, a device, a pipe or an
        // over-large file is a clear problem, never a hang or an allocation of what it reports.
        const std::filesystem::path file = dataDir_ / "Config" / (std::string(table) + ".txt");
        const ConfigText read = files.Load("Config/" + std::string(table));
        if (!read.ok) {
            std::error_code ec;
            // symlink_status looks at the name itself, so a link whose target is gone counts as
            // there and is reported as unreadable, not missing.
            const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
            // An absent file may also set ec; that one code is let through so that it reaches the
            // "missing" message.
            if (ec && ec != std::errc::no_such_file_or_directory) {
                // Not "missing": the name could not even be looked at.
                log_.AtTable(table, "the table file cannot be reached: " + ec.message());
                continue;
            }
            log_.AtTable(table, there ? "the table file cannot be read: " + read.error : "the table file is missing");
            continue;
        }
        const std::string& text = read.text;
        CheckText(table, text);
        CheckLenientNumbers(table, text);

        const ConfigTable* loaded = ConfigTables::LoadByName(table);
        if (loaded != nullptr) {
            log_.IndexRows(*loaded);
        } else if (const ConfigLoadError* error = ConfigTables::ErrorOf(table)) {
            log_.Add(table, error->line, error->column, std::string("the table does not load: ") + error->message);
        }
    }

    // These rules compare rows of different tables, so they have to wait until the loop has tried
    // to load them all.
    DataRuleChecks(log_).Run();
    SpriteChecks(dataDir_, log_).Run();
    engine::Log::SetStderrEnabled(hadStderr);
    return log_.Problems();
}

// Checks the bytes as read, before any parsing. A blank line ends the checks for that line;
// otherwise one line can yield a carriage return, a UTF-8 and several path problems.
void DataValidator::CheckText(std::string_view table, const std::string& text) {
    if (text.empty()) {
        log_.AtTable(table, "the table file is empty");
        return;
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        log_.Add(table, 1, 0, "the file starts with a byte order mark; it would become part of the first id");
    }
    if (text.back() == '\n') {
        int lines = 0;
        ForEachLine(text, [&](int, std::string_view) { ++lines; });
        log_.Add(table, lines - 1, -1, "line feed after the last row");
    }
    const std::string_view all(text);
    ForEachLine(all, [&](int number, std::string_view line) {
        if (line.empty() && number > 1 && static_cast<std::size_t>(line.data() - all.data()) == all.size()) {
            return;  // the empty tail after a final line feed, reported above
        }
        if (ConfigParse::IsBlank(line)) {
            log_.Add(table, number, -1, "blank line: readers of the whole table take every line as a row");
            return;
        }
        const std::size_t cr = line.find('\r');
        if (cr != std::string_view::npos) {
            log_.Add(table, number, CellOf(line, cr), "carriage return: lines must end with a line feed alone");
        }
        const std::size_t bad = engine::Utf8::FirstInvalid(line);
        if (bad != std::string_view::npos) {
            // The byte position counts from 1 within the line, not within the file.
            log_.Add(table, number, CellOf(line, bad), std::string("invalid UTF-8 at byte ") + std::to_string(bad + 1));
        }
        CheckPaths(table, number, line);
    });
}

void DataValidator::CheckPaths(std::string_view table, int number, std::string_view line) {
    // The text table's cells are what a player reads (line breaks written "\\n"), never paths.
    if (table == "TextCfg") return;
    // A cell that reads as a path (a slash or a backslash and no space: texts have spaces) becomes a file path
    // somewhere; one that could leave the data folder ("..", a leading "/", "\", a drive's ":") is refused.
    std::vector<std::string_view> cells;
    ConfigParse::SplitCells(line, cells);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        std::string_view cell = cells[column];
        // One space anywhere exempts the whole cell, including every path in a list.
        if (cell.find_first_of("/\\") == std::string_view::npos || cell.find(' ') != std::string_view::npos) continue;
        // A list cell holds several paths, one between each pair of commas.
        while (!cell.empty()) {
            const std::size_t comma = cell.find(',');
            const std::string_view part = cell.substr(0, comma);
            // Parts are judged one by one: in "a/b,icon,../c" the part "icon" has no slash and is
            // passed over, while "../c" is reported. A trailing comma leaves an empty cell, which
            // ends the loop.
            if (part.find_first_of("/\\") != std::string_view::npos &&
                !engine::BundleNaming::IsSafeResourcePath(std::string(part))) {
                log_.Add(table, number, static_cast<int>(column),
                         "\"" + std::string(part) +
                             "\" is not a safe resource path (no \"..\", no leading \"/\", no \"\\\", no \":\")");
            }
            if (comma == std::string_view::npos) break;
            cell.remove_prefix(comma + 1);
        }
    }
}

// Finds number cells that would quietly load as 0. Column descriptions are matched to cells by
// position, and a table without a registered kind is skipped.
void DataValidator::CheckLenientNumbers(std::string_view table, const std::string& text) {
    const ConfigTableKind* kind = ConfigRowRegistry::Find(table);
    if (kind == nullptr) {
        return;
    }
    const std::span<const ConfigColumn> columns = kind->columns;
    std::vector<std::string_view> cells;
    ForEachLine(text, [&](int number, std::string_view line) {
        if (ConfigParse::IsBlank(line)) {
            return;
        }
        ConfigParse::SplitCells(line, cells);
        const int count = static_cast<int>(cells.size());
        // Stops at the shorter of the two, so cells missing from a short line are not reported
        // here.
        for (int index = 0; index < static_cast<int>(columns.size()) && index < count; ++index) {
            const ConfigColumn& column = columns[static_cast<std::size_t>(index)];
            if (!IsLenientNumber(column.kind)) {
                continue;
            }
            // A record's cells are read only when the record lies wholly inside
            // the line and is not blank throughout.
            if (column.recordWidth > 0) {
                const int recordLast = column.recordFirst + column.recordWidth - 1;
                // With recordFirst 4 and recordWidth 3 the last cell is 6, so a line needs at
                // least 7 cells for the record to be checked.
                if (recordLast >= count) {
                    continue;
                }
                bool blank = true;
                for (int i = column.recordFirst; i <= recordLast; ++i) {
                    blank = blank && ConfigParse::IsBlank(cells[static_cast<std::size_t>(i)]);
                }
                if (blank) {
                    continue;
                }
            }
            const std::string_view cell = cells[static_cast<std::size_t>(index)];
            bool bad = false;
            switch (column.kind) {
                case ColumnKind::Int:
                    // An empty cell is accepted as no value; anything else must parse.
                    bad = !cell.empty() && !ConfigParse::TryParseInt(cell).has_value();
                    break;
                case ColumnKind::Float:
                    bad = !cell.empty() && !ConfigParse::TryParseFloat(cell).has_value();
                    break;
                case ColumnKind::IntList:
                case ColumnKind::FloatList:
                    if (!ConfigParse::IsBlank(cell)) {
                        const bool isInt = column.kind == ColumnKind::IntList;
                        std::size_t start = 0;
                        // Stops at the first bad part, so a list gives at most one problem:
                        // "1,x,y" ends at "x", and the message quotes the whole cell.
                        while (!bad) {
                            const std::size_t comma = cell.find(',', start);
                            const std::string_view part = cell.substr(
                                start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
                            bad = BadListPart(part, isInt);
                            if (comma == std::string_view::npos) {
                                break;
                            }
                            start = comma + 1;
                        }
                    }
                    break;
                default:
                    break;
            }
            if (bad) {
                log_.Add(table, number, index,
                         std::string("\"") + std::string(cell) + "\" is not a number and would read as 0");
            }
        }
    });
}

}  // namespace quillfen
