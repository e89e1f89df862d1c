// The rows' text and list fields (ConfigString, ConfigList) and the table memory
// they view. AddressSanitizer is the judge of most of these: a field that viewed
// text which is gone, or an owned one freed twice, fails the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigList.h"
#include "core/ConfigString.h"
#include "core/ConfigSubRecord.h"
#include "core/ConfigTables.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

class PairRecord : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::Int("key"), cell::Float("amount"));
    std::int32_t key = 0;
    float amount = 0.0f;
    void Parse(std::span<const std::string_view> cells, int first, int /*last*/) override {
        const ConfigCells<PairRecord> row(cells, first);
        row.Read<"key">(key);
        row.Read<"amount">(amount);
    }
};

// id | text | two records of two cells | three names
class ViewRow : public ConfigRow {
public:
    static constexpr std::string_view Name = "ViewRow";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Text("text"),
                                                      cell::Records<PairRecord, 2>("pairs"), cell::TextRun<3>("names"));
    ConfigString text;
    std::optional<ConfigList<PairRecord>> pairs;
    std::optional<ConfigList<ConfigString>> names;
    void Parse(std::string_view line) override {
        const ConfigCells<ViewRow> cells(line);
        cells.Read<"id">(id);
        cells.Read<"text">(text);
        cells.Read<"pairs">(pairs);
        cells.Read<"names">(names);
    }
};

// The same cells into std::string fields: a table that views nothing.
class CopyRow : public ConfigRow {
public:
    static constexpr std::string_view Name = "CopyRow";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Text("text"));
    std::string text;
    void Parse(std::string_view line) override {
        const ConfigCells<CopyRow> cells(line);
        cells.Read<"id">(id);
        cells.Read<"text">(text);
    }
};

// A text cell after the cells every line must have.
class TailRow : public ConfigRow {
public:
    static constexpr std::string_view Name = "TailRow";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("text"), cell::LineMayEndHere(), cell::Text("tail"));
    ConfigString text;
    ConfigString tail;
    void Parse(std::string_view line) override {
        const ConfigCells<TailRow> cells(line);
        cells.Read<"id">(id);
        cells.Read<"text">(text);
        cells.Read<"tail">(tail);
    }
};

std::string ViewLine(int i) {
    const std::string n = std::to_string(i);
    return "r" + n + "|a text longer than a short string " + n + "|" + n + "|0.5|||name" + n + "||last" + n;
}

TEST(ConfigString, ComparesAndJoinsLikeAString) {
    const ConfigString text("Fate_Human");
    const std::string same = "Fate_Human";
    EXPECT_TRUE(text == "Fate_Human");
    EXPECT_TRUE(text == same);
    EXPECT_TRUE(same == text);
    EXPECT_TRUE(text == std::string_view("Fate_Human"));
    EXPECT_TRUE(text == ConfigString(same));
    EXPECT_TRUE(text != "Fate_Orc");
    EXPECT_TRUE(text < "Fate_Orc" && ConfigString("b") > std::string("a"));
    EXPECT_EQ("role " + text + "!", "role Fate_Human!");
    EXPECT_EQ(std::string("[") + text + ']', "[Fate_Human]");
    EXPECT_EQ(text + text, "Fate_HumanFate_Human");
    EXPECT_EQ(std::hash<ConfigString>()(text), std::hash<std::string_view>()(same));
    EXPECT_EQ(text.str(), same);

    // A std::string takes it where it takes a view; a set of views finds it.
    std::string built;
    built = text;
    built += text;
    EXPECT_EQ(built, same + same);
    const std::set<std::string, std::less<>> keys{same};
    EXPECT_TRUE(keys.contains(text.view()));

    const ConfigString empty;
    EXPECT_TRUE(empty.empty() && empty == "" && empty.str().empty());
}

TEST(ConfigString, AssignedAndCopiedValuesOwnTheirCharacters) {
    ConfigString text;
    {
        std::string source = "a text longer than a short string";
        text = source;
        source.assign(source.size(), 'x');
    }
    EXPECT_EQ(text, "a text longer than a short string");
    ConfigString copy = text;
    text.clear();
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(copy, "a text longer than a short string");
    ConfigString moved = std::move(copy);
    EXPECT_EQ(moved, "a text longer than a short string");
    const ConfigString& itself = moved;
    moved = itself;  // a self-assignment keeps the text
    EXPECT_EQ(moved, "a text longer than a short string");
}

TEST(ConfigList, ReadsLikeAVectorAndCopiesOwnTheirElements) {
    std::optional<ConfigList<ConfigString>> names;
    names = std::vector<std::string>{"Fate_Human", "Fate_Orc"};
    ASSERT_TRUE(names && names->size() == 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"Fate_Human", "Fate_Orc"}));
    EXPECT_NE(*names, (std::vector<std::string>{"Fate_Human"}));
    EXPECT_EQ((*names)[1], "Fate_Orc");
    EXPECT_EQ(std::find(names->begin(), names->end(), std::string("Fate_Orc")), names->begin() + 1);
    const std::vector<std::string> back(names->begin(), names->end());
    EXPECT_EQ(back, (std::vector<std::string>{"Fate_Human", "Fate_Orc"}));

    const ConfigList<ConfigString> copy = *names;
    names = ConfigList<ConfigString>{"one"};
    EXPECT_EQ(copy, (ConfigList<ConfigString>{"Fate_Human", "Fate_Orc"}));
    EXPECT_EQ(*names, (std::vector<std::string_view>{"one"}));
    EXPECT_TRUE(ConfigList<ConfigString>().empty());
}

// The value keeps its ownership in the size's top bit: every way a value moves keeps
// its characters and says rightly whose they are, for empty, short and long values,
// owned or viewed.
TEST(ConfigString, EveryCopyMoveAndAssignmentKeepsTheValueAndItsOwner) {
    static_assert(sizeof(ConfigString) == 16);
    const std::string longText(300, 'q');
    for (const std::string_view text : {std::string_view(""), std::string_view("x"), std::string_view("Fate_Human"),
                                        std::string_view(longText)}) {
        SCOPED_TRACE(text.size());
        ConfigString owned(text);
        EXPECT_EQ(owned, text);
        EXPECT_EQ(owned.size(), text.size());
        EXPECT_FALSE(owned.ViewsTableText());
        const ConfigString copy(owned);
        EXPECT_EQ(copy, text);
        EXPECT_TRUE(text.empty() || copy.data() != owned.data());
        const char* const before = owned.data();
        ConfigString moved(std::move(owned));
        EXPECT_EQ(moved, text);
        EXPECT_EQ(moved.data(), before);  // an owned value's characters move with it
        EXPECT_TRUE(owned.empty());       // NOLINT(bugprone-use-after-move): a moved-from value is empty
        ConfigString assigned("something else entirely, longer than the rest");
        assigned = copy;
        EXPECT_EQ(assigned, text);
        ConfigString moveAssigned("old");
        moveAssigned = std::move(moved);
        EXPECT_EQ(moveAssigned, text);
        EXPECT_EQ(moveAssigned.data(), before);
        moveAssigned.clear();
        EXPECT_TRUE(moveAssigned.empty() && moveAssigned.view().empty());
    }
}

TEST(ConfigList, EveryCopyMoveAndAssignmentKeepsTheElementsAndTheirOwner) {
    static_assert(sizeof(ConfigList<PairRecord>) == 16);
    const std::vector<std::vector<std::string>> cases = {{}, {"one"}, {"a", "", std::string(100, 'z')}};
    for (const std::vector<std::string>& items : cases) {
        SCOPED_TRACE(items.size());
        ConfigList<ConfigString> owned(items);
        EXPECT_EQ(owned, items);
        EXPECT_EQ(owned.size(), items.size());
        EXPECT_FALSE(owned.ViewsTableMemory());
        const ConfigList<ConfigString> copy(owned);
        EXPECT_EQ(copy, items);
        const ConfigString* const before = owned.data();
        ConfigList<ConfigString> moved(std::move(owned));
        EXPECT_EQ(moved, items);
        EXPECT_EQ(moved.data(), before);
        EXPECT_TRUE(owned.empty());  // NOLINT(bugprone-use-after-move)
        ConfigList<ConfigString> assigned{"x", "y", "z", "w"};
        assigned = copy;
        EXPECT_EQ(assigned, items);
        assigned = std::move(moved);
        EXPECT_EQ(assigned, items);
        EXPECT_EQ(assigned.data(), before);
    }
}

class ConfigTableMemoryTest : public ::testing::Test {
protected:
    test::ScopedConfigTables tables;
    test::LogCapture logs;
};

TEST_F(ConfigTableMemoryTest, ALoadedRowViewsItsTableAndARowParsedAloneOwnsItsFields) {
    tables.Set("ViewRow", ViewLine(1) + "\n" + ViewLine(2));
    const ViewRow* row = ConfigTables::Get<ViewRow>("r2");
    ASSERT_NE(row, nullptr);
    const ConfigTable* table = ConfigTables::Load(ConfigTableKind::Of<ViewRow>());
    ASSERT_TRUE(table && table->memory);
    EXPECT_TRUE(row->text.ViewsTableText());
    EXPECT_TRUE(table->memory->Holds(row->text));
    EXPECT_EQ(row->text, "a text longer than a short string 2");
    ASSERT_TRUE(row->pairs && row->pairs->ViewsTableMemory());
    ASSERT_EQ(row->pairs->size(), 1u);  // the blank second pair is left out
    EXPECT_EQ((*row->pairs)[0].key, 2);
    EXPECT_EQ((*row->pairs)[0].amount, 0.5f);
    ASSERT_TRUE(row->names && row->names->ViewsTableMemory());
    EXPECT_EQ(*row->names, (std::vector<std::string>{"name2", "", "last2"}));
    EXPECT_TRUE((*row->names)[0].ViewsTableText());

    ViewRow alone;
    alone.Parse(std::string(ViewLine(3)));  // the line is gone after the call
    EXPECT_FALSE(alone.text.ViewsTableText());
    EXPECT_EQ(alone.text, "a text longer than a short string 3");
    ASSERT_TRUE(alone.pairs && !alone.pairs->ViewsTableMemory());
    EXPECT_EQ((*alone.pairs)[0].key, 3);
    ASSERT_TRUE(alone.names && !alone.names->ViewsTableMemory());
    EXPECT_EQ(*alone.names, (std::vector<std::string>{"name3", "", "last3"}));
}

// The line's test stands for each of its cells; a cell past a short line's end is none
// of the text's and reads as an empty value of its own.
TEST_F(ConfigTableMemoryTest, EveryCellOfALoadedLineViewsItsTextAndACellPastItsEndIsEmpty) {
    tables.Set("TailRow", "full|a text longer than a short string|the tail of the line\nshort|second text");
    const TailRow* full = ConfigTables::Get<TailRow>("full");
    const TailRow* shortLine = ConfigTables::Get<TailRow>("short");
    ASSERT_TRUE(full && shortLine);
    EXPECT_TRUE(full->text.ViewsTableText() && full->tail.ViewsTableText());
    EXPECT_EQ(full->tail, "the tail of the line");
    EXPECT_TRUE(shortLine->text.ViewsTableText());
    EXPECT_EQ(shortLine->text, "second text");
    EXPECT_TRUE(shortLine->tail.empty());
    EXPECT_FALSE(shortLine->tail.ViewsTableText());
}

TEST_F(ConfigTableMemoryTest, CopiesAndAssignedFieldsOutliveTheTable) {
    tables.Set("ViewRow", ViewLine(1));
    ViewRow* row = ConfigTables::Get<ViewRow>("r1");
    ASSERT_NE(row, nullptr);
    const ConfigString text = row->text;
    const std::optional<ConfigList<ConfigString>> names = row->names;
    const std::optional<ConfigList<PairRecord>> pairs = row->pairs;
    row->text = std::string("assigned by a test");  // owned by the row, freed with it
    row->names = std::vector<std::string>{"a", "b"};
    EXPECT_EQ(ConfigTables::Get<ViewRow>("r1")->text, "assigned by a test");

    ConfigTables::Clear();  // the rows, the text and the arena go
    EXPECT_EQ(text, "a text longer than a short string 1");
    EXPECT_EQ(names, (std::vector<std::string>{"name1", "", "last1"}));
    ASSERT_TRUE(pairs && pairs->size() == 1u);
    EXPECT_EQ((*pairs)[0].key, 1);
    EXPECT_EQ(ConfigTables::Get<ViewRow>("r1")->text, "a text longer than a short string 1");  // loaded afresh
}

TEST_F(ConfigTableMemoryTest, ManyRowsKeepTheirListsAcrossTheArenasChunks) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        text += ViewLine(i) + "\n";
    }
    tables.Set("ViewRow", text);
    const auto& rows = ConfigTables::GetAll<ViewRow>();
    ASSERT_EQ(rows.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        const ViewRow& row = *rows[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        ASSERT_EQ(row.text, "a text longer than a short string " + n);
        ASSERT_TRUE(row.pairs && row.names);
        ASSERT_EQ((*row.pairs)[0].key, i);
        ASSERT_EQ(*row.names, (std::vector<std::string>{"name" + n, "", "last" + n}));
    }
}

// A loaded line reads its runs of records and texts in place; a line parsed alone takes
// the general conversion. Both give the same lists for every shape of run: blank groups
// (white space too) left out, only trailing empty texts dropped (white space is a text).
// The loaded views stay valid while their table does, and every view, at whatever byte
// it starts, reads its own cell.
TEST_F(ConfigTableMemoryTest, ALoadedRunReadsAsTheSameRunParsedAlone) {
    const std::vector<std::string> lines = {
        "a|t|1|0.5|2|1.5|n1|n2|n3",   "b|t|||||||",         "c|t| | |3|||x|",   "d|t|||4|0.25|||y",
        "e|t|-7|1e3|x|2|| |",         "f|t|5||||a||",       "g|t||9||||b|",     "h|t|1|1|1|1|  | |",
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    tables.Set("ViewRow", text);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ViewRow alone;
        alone.Parse(line);
        const ViewRow* loaded = ConfigTables::Get<ViewRow>(alone.id);
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->pairs.has_value(), alone.pairs.has_value());
        if (alone.pairs) {
            ASSERT_EQ(loaded->pairs->size(), alone.pairs->size());
            EXPECT_TRUE(loaded->pairs->ViewsTableMemory());
            for (std::size_t i = 0; i < alone.pairs->size(); ++i) {
                EXPECT_EQ((*loaded->pairs)[i].key, (*alone.pairs)[i].key);
                EXPECT_EQ((*loaded->pairs)[i].amount, (*alone.pairs)[i].amount);
            }
        }
        ASSERT_EQ(loaded->names.has_value(), alone.names.has_value());
        if (alone.names) {
            EXPECT_EQ(*loaded->names, *alone.names);
            EXPECT_TRUE(loaded->names->ViewsTableMemory());
        }
    }
    const ViewRow* first = ConfigTables::Get<ViewRow>("a");
    ASSERT_TRUE(first && first->pairs && first->names);
    EXPECT_EQ(first->pairs->size(), 2u);
    EXPECT_EQ((*first->pairs)[1].amount, 1.5f);
    EXPECT_EQ(*first->names, (std::vector<std::string>{"n1", "n2", "n3"}));
    EXPECT_FALSE(ConfigTables::Get<ViewRow>("b")->pairs.has_value());
    EXPECT_FALSE(ConfigTables::Get<ViewRow>("b")->names.has_value());
    EXPECT_EQ(*ConfigTables::Get<ViewRow>("c")->names, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(ConfigTables::Get<ViewRow>("c")->pairs->size(), 1u);  // the pair of spaces is blank
    EXPECT_EQ(*ConfigTables::Get<ViewRow>("h")->names, (std::vector<std::string>{"  ", " "}));
}

TEST_F(ConfigTableMemoryTest, ATableThatViewsNothingKeepsNoTextAndAFailedLoadKeepsNothing) {
    tables.Set("CopyRow", "a|one text\nb|another");
    const ConfigTable* copied = ConfigTables::Load(ConfigTableKind::Of<CopyRow>());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->memory, nullptr);
    EXPECT_EQ(ConfigTables::Get<CopyRow>("b")->text, "another");

    tables.Set("ViewRow", ViewLine(1) + "\n" + ViewLine(1));  // a duplicate id fails the load
    EXPECT_EQ(ConfigTables::Get<ViewRow>("r1"), nullptr);
    EXPECT_NE(ConfigTables::Error<ViewRow>(), nullptr);
}

}  // namespace
}  // namespace quillfen
