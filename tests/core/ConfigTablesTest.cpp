#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/ConfigParse.h"
#include "core/ConfigRowMemory.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

// id | number | strict number | flag | text
class KeyedRow : public ConfigRow {
public:
    static constexpr std::string_view Name = "KeyedRow";
    static constexpr bool HasKey = true;
    std::int32_t number = 0;
    std::int32_t strict = 0;
    bool flag = false;
    std::string text;
    void Parse(std::string_view line) override {
        std::vector<std::string_view> cells;
        ConfigParse::SplitCells(line, cells);
        ConfigParse::RequireCells(cells, 3);
        id = std::string(cells[0]);
        number = ConfigParse::ParseInt(cells[1]);
        strict = ConfigParse::ParseStrictInt(cells[2], 2);
        flag = cells.size() > 3 && ConfigParse::ParseBool(cells[3]);
        text = cells.size() > 4 ? std::string(cells[4]) : std::string();
    }
};

class ListRow : public ConfigRow {
public:
    static constexpr std::string_view Name = "ListRow";
    static constexpr bool HasKey = false;
    std::int32_t level = 0;
    void Parse(std::string_view line) override { level = ConfigParse::ParseInt(line); }
};

class ConfigTablesTest : public ::testing::Test {
protected:
    test::ScopedConfigTables tables;
    test::LogCapture logs;
};

TEST_F(ConfigTablesTest, FinalLineFeedAddsNoRow) {
    tables.Set("KeyedRow", "a|1|1\nb|2|2");
    EXPECT_EQ(ConfigTables::GetAll<KeyedRow>().size(), 2u);
    ConfigTables::Clear();
    tables.Set("KeyedRow", "a|1|1\nb|2|2\n");
    EXPECT_EQ(ConfigTables::GetAll<KeyedRow>().size(), 2u);
    EXPECT_EQ(ConfigTables::Get<KeyedRow>("b")->number, 2);
}

TEST_F(ConfigTablesTest, BlankLinesAreSkippedAnywhereAndLinesAreKept) {
    tables.Set("KeyedRow", "  \na|1|1\n\r\nb|2|2\n\t");
    const ConfigTable* table = ConfigTables::LoadByName("KeyedRow");
    EXPECT_EQ(table, nullptr);  // not registered by name
    ASSERT_TRUE(ConfigTables::Load<KeyedRow>());
    const auto& rows = ConfigTables::GetAll<KeyedRow>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, "a");
    EXPECT_EQ(rows[1]->id, "b");
}

TEST_F(ConfigTablesTest, CarriageReturnStaysInTheLastCell) {
    tables.Set("KeyedRow", "a|1|5|0|text\r\nb|2|7\r");
    const KeyedRow* a = ConfigTables::Get<KeyedRow>("a");
    const KeyedRow* b = ConfigTables::Get<KeyedRow>("b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->text, "text\r");
    EXPECT_EQ(b->strict, 7);  // a number still reads right
    ConfigTables::Clear();
    tables.Set("KeyedRow", "c|1|5|0\r");
    EXPECT_TRUE(ConfigTables::Get<KeyedRow>("c")->flag);  // "0\r" is not "0"
}

TEST_F(ConfigTablesTest, UnkeyedTablesAnswerOnlyAsAWhole) {
    tables.Set("ListRow", "1\n2\n3");
    EXPECT_EQ(ConfigTables::Get<ListRow>(""), nullptr);
    EXPECT_FALSE(ConfigTables::Has<ListRow>(""));
    ASSERT_EQ(ConfigTables::GetAll<ListRow>().size(), 3u);
    EXPECT_EQ(ConfigTables::GetAll<ListRow>()[2]->level, 3);
}

TEST_F(ConfigTablesTest, GetAllHandsOutTheSameVector) {
    tables.Set("ListRow", "1\n2\n3");
    auto& rows = ConfigTables::GetAll<ListRow>();
    std::reverse(rows.begin(), rows.end());
    EXPECT_EQ(&ConfigTables::GetAll<ListRow>(), &rows);
    EXPECT_EQ(ConfigTables::GetAll<ListRow>().front()->level, 3);
    EXPECT_EQ(tables.Source().loads, 1);
}

TEST_F(ConfigTablesTest, IdsAreExactAndCaseSensitive) {
    tables.Set("KeyedRow", "Role_1|1|1");
    EXPECT_TRUE(ConfigTables::Has<KeyedRow>("Role_1"));
    EXPECT_FALSE(ConfigTables::Has<KeyedRow>("role_1"));
    EXPECT_FALSE(ConfigTables::Has<KeyedRow>("Role_1 "));
}

TEST_F(ConfigTablesTest, DuplicateIdFailsEveryAccess) {
    tables.Set("KeyedRow", "a|1|1\na|2|2");
    EXPECT_EQ(ConfigTables::Get<KeyedRow>("a"), nullptr);
    EXPECT_EQ(ConfigTables::Get<KeyedRow>("a"), nullptr);
    const ConfigLoadError* error = ConfigTables::Error<KeyedRow>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 2);
    EXPECT_NE(error->message.find("duplicate id"), std::string::npos);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

// A failed load must leave no half-filled id index behind: the rows before the
// bad line are dropped with it, the asset is released, and a later access
// reports the real first error instead of a duplicate of the first row.
TEST_F(ConfigTablesTest, FailedLoadCommitsNothingAndKeepsTheFirstError) {
    tables.Set("KeyedRow", "a|1|1\nb|2|x\nc|3|3");
    EXPECT_FALSE(ConfigTables::Has<KeyedRow>("a"));
    EXPECT_FALSE(ConfigTables::Has<KeyedRow>("a"));
    EXPECT_TRUE(ConfigTables::GetAll<KeyedRow>().empty());
    const ConfigLoadError* error = ConfigTables::Error<KeyedRow>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->column, 2);
    EXPECT_EQ(error->message.find("duplicate"), std::string::npos);
    EXPECT_EQ(error->ToString().rfind("Config/KeyedRow:2:2: ", 0), 0u);
    EXPECT_EQ(tables.Source().loads, 1);
    EXPECT_EQ(tables.Source().releases, 1);
}

TEST_F(ConfigTablesTest, ShortLineFailsTheTable) {
    tables.Set("KeyedRow", "a|1|1\nb|2");
    EXPECT_FALSE(ConfigTables::Load<KeyedRow>());
    EXPECT_EQ(ConfigTables::Error<KeyedRow>()->line, 2);
    EXPECT_EQ(ConfigTables::Error<KeyedRow>()->column, -1);
}

TEST_F(ConfigTablesTest, MissingAssetIsReleasedAndReported) {
    EXPECT_EQ(ConfigTables::Get<KeyedRow>("a"), nullptr);
    ASSERT_NE(ConfigTables::Error<KeyedRow>(), nullptr);
    EXPECT_EQ(ConfigTables::Error<KeyedRow>()->line, 0);
    EXPECT_EQ(tables.Source().releases, 1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Config/KeyedRow"));
}

// The first error in line order is the one kept: a duplicate wins over an error
// on a later line, and the rows must keep their ids and places in a large table.
TEST_F(ConfigTablesTest, FirstErrorInLineOrderWinsOverALaterBadLine) {
    const struct {
        const char* text;
        int line;
        bool duplicate;
    } cases[] = {
        {"a|1|1\na|2|2\nb|3|x", 2, true},   // duplicate, then a bad strict cell
        {"a|1|1\na|2|2\nb|3", 2, true},     // duplicate, then a short line
        {"a|1|1\nb|2|x\nb|3|3", 2, false},  // bad cell, then a duplicate of it
        {"a|1|1\n\n\na|2|2", 4, true},      // duplicate across blank lines, as the last line
    };
    for (const auto& c : cases) {
        ConfigTables::Clear();
        tables.Set("KeyedRow", c.text);
        EXPECT_FALSE(ConfigTables::Load<KeyedRow>()) << c.text;
        const ConfigLoadError* error = ConfigTables::Error<KeyedRow>();
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_EQ(error->message.find("duplicate") != std::string::npos, c.duplicate) << c.text;
    }
}

TEST_F(ConfigTablesTest, LargeTableKeepsEveryRowAtItsAddress) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += "id" + std::to_string(i) + "|" + std::to_string(i) + "|0|1|a text longer than a short string\n";
    }
    tables.Set("KeyedRow", text);
    const auto& rows = ConfigTables::GetAll<KeyedRow>();
    ASSERT_EQ(rows.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        const KeyedRow* row = ConfigTables::Get<KeyedRow>("id" + std::to_string(i));
        ASSERT_EQ(row, rows[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(row->number, i);
        EXPECT_EQ(row->text, "a text longer than a short string");
    }
    EXPECT_FALSE(ConfigTables::Has<KeyedRow>("id3000"));
}

// A block faulted in on making, or not, is whole to its last byte and freed the way
// it was made (AddressSanitizer reports an overrun or a mismatch).
TEST(ConfigRowMemory, BlocksEitherSideOfThePrefaultAreWhole) {
    constexpr std::size_t P = ConfigRowMemory::PrefaultBytes;
    for (const std::size_t bytes : {std::size_t{1}, P - 1, P, P + 4097, 16 * P}) {
        ConfigRowAllocator<char> allocator;
        char* block = allocator.allocate(bytes);
        block[0] = 1;
        block[bytes - 1] = 1;
        allocator.deallocate(block, bytes);
    }
}

// The store remembers the tables it found lately by the kind asked with.
TEST_F(ConfigTablesTest, AKindAtAReusedAddressFindsItsOwnTable) {
    tables.Set("KeyedRow", "a|1|1");
    tables.Set("ListRow", "1\n2");
    std::optional<ConfigTableKind> kind;  // both kinds in the same place, one after the other
    kind.emplace(ConfigTableKind::Of<KeyedRow>());
    const ConfigTable* keyed = ConfigTables::Load(*kind);
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(ConfigTables::Load(*kind), keyed);
    kind.emplace(ConfigTableKind::Of<ListRow>());
    const ConfigTable* list = ConfigTables::Load(*kind);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, keyed);
    EXPECT_EQ(ConfigTables::GetAll<ListRow>().size(), 2u);
    EXPECT_EQ(ConfigTables::Load(ConfigTableKind::Of<KeyedRow>()), keyed);
}

TEST_F(ConfigTablesTest, KindWithoutARowMakerFailsCleanly) {
    tables.Set("HandMade", "a|1|1");
    ConfigTableKind kind{"HandMade", true, nullptr, nullptr};
    EXPECT_EQ(ConfigTables::Load(kind), nullptr);
    ASSERT_NE(ConfigTables::ErrorOf("HandMade"), nullptr);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

TEST(FolderTextSource, ReadsTablesAndRefusesPathsThatLeaveTheFolder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillfen_folder_source_test";
    std::filesystem::create_directories(dir / "Config");
    std::ofstream(dir / "Config" / "KeyedRow.txt", std::ios::binary) << "a|1|1";
    FolderTextSource source(dir);
    const ConfigText text = source.Load("Config/KeyedRow");
    EXPECT_TRUE(text.ok);
    EXPECT_EQ(text.text, "a|1|1");
    EXPECT_FALSE(source.Load("Config/Missing").ok);
    for (const char* path : {"../etc/passwd", "/etc/passwd", "Config\\x", "C:x", "Config/../x", "Config//x", ""}) {
        EXPECT_FALSE(FolderTextSource::IsSafeResourcePath(path)) << path;
        EXPECT_FALSE(source.Load(path).ok) << path;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quillfen

namespace quillfen {
namespace {

// A table path that names a folder or a device must be a clear error naming the file, never an allocation of
// the "size" such a stream reports.
TEST(FolderTextSource, RefusesFoldersAndDevicesWithAnErrorNamingThePath) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillfen_folder_source_kinds";
    std::filesystem::create_directories(dir / "Config" / "Folder.txt");
    FolderTextSource source(dir);
    const ConfigText folder = source.Load("Config/Folder");
    EXPECT_FALSE(folder.ok);
    EXPECT_NE(folder.error.find("Folder.txt is not a regular file"), std::string::npos) << folder.error;
    std::filesystem::create_directories(dir / "dev");
    std::error_code ec;
    std::filesystem::create_symlink("/dev/zero", dir / "dev" / "zero.txt", ec);
    if (!ec) {
        const ConfigText device = source.Load("dev/zero");
        EXPECT_FALSE(device.ok);
        EXPECT_NE(device.error.find("zero.txt is not a regular file"), std::string::npos) << device.error;
    }
    // A pipe with no writer: read as a stream it would wait for ever.
    if (::mkfifo((dir / "dev" / "pipe.txt").c_str(), 0600) == 0) {
        const ConfigText pipe = source.Load("dev/pipe");
        EXPECT_FALSE(pipe.ok);
        EXPECT_NE(pipe.error.find("pipe.txt is not a regular file"), std::string::npos) << pipe.error;
    }
    const ConfigText missing = source.Load("Config/Missing");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("Missing.txt: No such file"), std::string::npos) << missing.error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quillfen
