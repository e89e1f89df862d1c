// Checks the shipped table files in data/Config against the text format the table
// store reads: UTF-8, line feeds only, no blank line, no line feed after the last row,
// and at least the cells each row class reads one by one. A blank line or a final
// line feed would leave an empty slot in the whole-table lists that several readers
// walk as rows, so these are build failures, not style.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "support/TableLeastCells.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

using test::TableLeastCells;

// The table store's own check: the byte offset of the first invalid UTF-8 sequence, or npos.
std::size_t FirstInvalidUtf8(const std::string& bytes) {
    return engine::Utf8::FirstInvalid(bytes);
}

std::vector<std::string> SplitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto pos = s.find(sep, start);
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) {
            return parts;
        }
        start = pos + 1;
    }
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\v\f\r") == std::string::npos;
}

class DataFilesFormat : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
        configDir_ = fs::path(source) / "data" / "Config";
        ASSERT_TRUE(fs::is_directory(configDir_)) << configDir_;
        for (const auto& entry : fs::directory_iterator(configDir_)) {
            if (entry.path().extension() == ".txt") {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                files_[entry.path().stem().string()] = text.str();
            }
        }
    }

    fs::path configDir_;
    std::map<std::string, std::string> files_;
};

TEST_F(DataFilesFormat, EveryTableHasAFileAndNoFileIsStray) {
    for (const auto& [table, least] : TableLeastCells()) {
        EXPECT_TRUE(files_.count(table)) << "missing " << table << ".txt";
    }
    for (const auto& [table, text] : files_) {
        EXPECT_TRUE(TableLeastCells().count(table)) << "no table reads " << table << ".txt";
    }
}

TEST_F(DataFilesFormat, FilesAreUtf8WithLineFeedsOnlyAndNoBlankOrTrailingLine) {
    for (const auto& [table, text] : files_) {
        SCOPED_TRACE(table);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(FirstInvalidUtf8(text), std::string::npos);
        EXPECT_NE(text.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte order mark would join the first id";
        EXPECT_EQ(text.find('\r'), std::string::npos) << "carriage return";
        EXPECT_NE(text.back(), '\n') << "line feed after the last row";
        const auto lines = SplitOn(text, '\n');
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(IsBlank(lines[i])) << "blank line " << i + 1;
        }
    }
}

TEST_F(DataFilesFormat, EveryRowHasTheCellsItsTableReads) {
    for (const auto& [table, text] : files_) {
        const auto least = TableLeastCells().find(table);
        if (least == TableLeastCells().end()) {
            continue;
        }
        const auto lines = SplitOn(text, '\n');
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto cells = SplitOn(lines[i], '|');
            EXPECT_GE(cells.size(), least->second) << table << " line " << i + 1;
        }
    }
}

TEST(DataFilesFormatHelpers, Utf8CheckFindsBadSequences) {
    struct Case {
        std::string bytes;
        std::size_t firstBad;
    };
    const Case cases[] = {
        {"plain|text", std::string::npos},
        {"\xE9\x9B\xB7|\xD0\x93|Vi\xE1\xBB\x87t", std::string::npos},
        {"ok\xFF", 2},        // never a lead byte
        {"\xE9\x9B", 0},      // cut short at the end
        {"a\xC0\xAF", 1},     // overlong slash
        {"\xED\xA0\x80", 0},  // surrogate
        {"\xE9x\xB7", 0},     // continuation missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstInvalidUtf8(c.bytes), c.firstBad) << c.bytes;
    }
}

}  // namespace
}  // namespace quillfen
