// A row layout declared once: the least cells, the names of its cells, and a
// parse by name that reads runs, record lists and single records where the
// list puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigError.h"
#include "core/ConfigParse.h"
#include "core/ConfigSubRecord.h"
#include "support/DecimalTexts.h"

namespace quillfen {
namespace {

class Pair : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::StrictInt("kind"), cell::FloatList("amounts"));
    std::int32_t kind = 0;
    std::vector<float> amounts;
    void Parse(std::span<const std::string_view> cells, int first, int /*last*/) override {
        const ConfigCells<Pair> record(cells, first);
        record.Read<"kind">(kind);
        record.Read<"amounts">(amounts);
    }
};

struct Layout {
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::TextRun<2>("tags"), cell::Records<Pair, 2>("pairs"), cell::Bool("on"),
                          cell::LineMayEndHere(), cell::Record<Pair>("extra"));
    std::string id;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<Pair>> pairs;
    bool on = false;
    std::optional<Pair> extra;
    void Parse(std::string_view line) {
        const ConfigCells<Layout> cells(line);
        cells.Read<"id">(id);
        cells.Read<"tags">(tags);
        cells.Read<"pairs">(pairs);
        cells.Read<"on">(on);
        cells.Read<"extra">(extra);
    }
};

static_assert(Layout::Columns.size == 10 && Layout::Columns.leastCells == 8);
static_assert(ConfigColumns::IndexOf(Layout::Columns.All(), "pairs") == 3);
static_assert(ConfigColumns::IndexOf(Layout::Columns.All(), "pairs[1].amounts") == 6);
static_assert(ConfigColumns::IndexOf(Layout::Columns.All(), "extra.amounts") == 9);

TEST(ConfigColumns, EveryCellHasItsFullName) {
    const char* names[] = {
        "id", "tags[0]",    "tags[1]",      "pairs[0].kind", "pairs[0].amounts", "pairs[1].kind", "pairs[1].amounts",
        "on", "extra.kind", "extra.amounts"};
    for (int i = 0; i < Layout::Columns.size; ++i) {
        EXPECT_EQ(ConfigColumns::NameOf(Layout::Columns.All(), i), names[i]) << i;
    }
    EXPECT_EQ(ConfigColumns::NameOf(Layout::Columns.All(), 10), "");
    EXPECT_EQ(ConfigColumns::NameOf(Layout::Columns.All(), -1), "");
    const ConfigColumn& amounts = Layout::Columns.cells[6];
    EXPECT_EQ(amounts.kind, ColumnKind::FloatList);
    EXPECT_EQ(amounts.recordFirst, 5);
    EXPECT_EQ(amounts.recordWidth, 2);
}

TEST(ConfigColumns, AParseByNameReadsWhereTheListSays) {
    Layout row;
    row.Parse("a|t1||1|0.5|||0");
    EXPECT_EQ(row.id, "a");
    EXPECT_EQ(row.tags, (std::vector<std::string>{"t1"}));
    ASSERT_TRUE(row.pairs.has_value());
    ASSERT_EQ(row.pairs->size(), 1u);
    EXPECT_EQ((*row.pairs)[0].amounts, (std::vector<float>{0.5f}));
    EXPECT_FALSE(row.on);
    EXPECT_FALSE(row.extra.has_value());

    row.Parse("a|||||||1|7|1,2");
    ASSERT_TRUE(row.extra.has_value());
    EXPECT_EQ(row.extra->kind, 7);
    EXPECT_EQ(row.extra->amounts, (std::vector<float>{1.0f, 2.0f}));

    EXPECT_THROW(row.Parse("a||||||"), ConfigError);  // one short of the least cells
    try {
        row.Parse("a|||||x||");  // a bad strict cell inside the second record
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_EQ(error.Column(), 5);
    }
}

// Number cells in the middle of a line (a "|" ends them), at its end, and past a
// short line's end; read where they stand when they have the short form.
struct Numbers {
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Int("a"), cell::Float("b"),
                                                      cell::LineMayEndHere(), cell::Int("c"), cell::Float("d"));
    std::string id;
    std::int32_t a = -1;
    float b = -1.0f;
    std::int32_t c = -1;
    float d = -1.0f;
    void Parse(std::string_view line) {
        const ConfigCells<Numbers> cells(line);
        cells.Read<"id">(id);
        cells.Read<"a">(a);
        cells.Read<"b">(b);
        cells.Read<"c">(c);
        cells.Read<"d">(d);
    }
};

// Each number cell reads as the cell's own conversion does, wherever it stands.
TEST(ConfigColumns, NumberCellsReadAsTheirConversionWhereverTheyStand) {
    const char* cells[] = {"12",   "-3",  "+4",  "1.5", "",         " 7",        "7 ",         "1e3",
                           "0x10", "-",   ".5",  "5.",  "1.2.3",    "7\r",      "1234567890", "2147483647",
                           "-0",   "12x", "x12", "+.5", "12345678", "0.1234567", "00000000042"};
    for (const char* text : cells) {
        const std::string cell = text;
        const std::int32_t asInt = ConfigParse::ParseInt(cell);
        const float asFloat = ConfigParse::ParseFloat(cell);
        Numbers row;
        row.Parse("r|" + cell + "|" + cell + "|" + cell + "|" + cell);  // a, b, c inside, d last
        EXPECT_EQ(row.a, asInt) << '"' << cell << '"';
        EXPECT_EQ(row.b, asFloat) << '"' << cell << '"';
        EXPECT_EQ(row.c, asInt) << '"' << cell << '"';
        EXPECT_EQ(row.d, asFloat) << '"' << cell << '"';
        row = Numbers{};
        row.Parse("r|" + cell + "|" + cell + "|" + cell);  // c last, d past the end
        EXPECT_EQ(row.c, asInt) << '"' << cell << '"';
        EXPECT_EQ(row.d, 0.0f);
        row = Numbers{};
        row.Parse("r|" + cell + "|" + cell);  // b last
        EXPECT_EQ(row.b, asFloat) << '"' << cell << '"';
        EXPECT_EQ(row.c, 0);
    }
}

// The short float form read inside a line gives the full conversion for every place of the point.
TEST(ConfigColumns, ShortFloatsInsideALineReadAsTheFullConversion) {
    for (const std::string& text : test::DecimalsAtEveryPointPlace(99991u)) {
        Numbers row;
        row.Parse("r|1|" + text + "|2|" + text);
        EXPECT_EQ(row.b, std::strtof(text.c_str(), nullptr)) << text;
        EXPECT_EQ(row.d, std::strtof(text.c_str(), nullptr)) << text;
    }
}

// Cells read out of line order, or again, are the same cells.
struct OutOfOrder {
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Int("a"), cell::TextRun<2>("tags"), cell::Float("b"));
    std::string id;
    std::string again;
    std::int32_t a = 0;
    std::int32_t aAgain = 0;
    std::optional<std::vector<std::string>> tags;
    float b = 0.0f;
    void Parse(std::string_view line) {
        const ConfigCells<OutOfOrder> cells(line);
        cells.Read<"b">(b);
        cells.Read<"id">(id);
        cells.Read<"tags">(tags);
        cells.Read<"a">(a);
        cells.Read<"a">(aAgain);
        cells.Read<"id">(again);
    }
};

TEST(ConfigColumns, CellsReadOutOfOrderOrAgainAreTheSameCells) {
    OutOfOrder row;
    row.Parse("r7|42|x||2.5");
    EXPECT_EQ(row.id, "r7");
    EXPECT_EQ(row.again, "r7");
    EXPECT_EQ(row.a, 42);
    EXPECT_EQ(row.aAgain, 42);
    EXPECT_EQ(row.tags, (std::vector<std::string>{"x"}));
    EXPECT_EQ(row.b, 2.5f);
    try {
        row.Parse("r7|42|x");
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), "line has 3 cells, at least 5 are needed");
    }
}

// The count of a line's cells, against a plain count, for lines of every length up to
// 70 bytes and separators anywhere.
TEST(ConfigColumns, ALinesCellsAreCountedExactly) {
    std::uint32_t state = 7u;
    for (std::size_t length = 0; length <= 70; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::string line(length, 'a');
            for (char& c : line) {
                state = state * 1664525u + 1013904223u;
                if ((state >> 28) < 5u) c = '|';
            }
            const auto expected = static_cast<int>(std::count(line.begin(), line.end(), '|')) + 1;
            EXPECT_EQ(ConfigParse::CountCells(line), expected) << '"' << line << '"';
        }
    }
}

}  // namespace
}  // namespace quillfen
