// DataValidator: checks a data folder's tables before they ship. It reads
// every table of DIR/Config through the table store (installing a folder text
// source, so it replaces the store's source and forgets loaded tables), checks
// the file format (UTF-8, LF line ends, no blank line, no line feed after the
// last row), every bad lenient number cell, and then the rules the game's code
// requires of the rows (DataRuleChecks) and that every sprite a row names is
// in its atlas (SpriteChecks). Used by quillfen-validate and tests.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/DataProblemLog.h"

namespace quillfen {

class DataValidator {
public:
    explicit DataValidator(std::filesystem::path dataDir);

    // Runs every check; the problems in the order they were found.
    std::vector<DataProblem> Run();

private:
    void CheckText(std::string_view table, const std::string& text);
    void CheckPaths(std::string_view table, int number, std::string_view line);
    void CheckLenientNumbers(std::string_view table, const std::string& text);

    std::filesystem::path dataDir_;
    DataProblemLog log_;
};

}  // namespace quillfen
