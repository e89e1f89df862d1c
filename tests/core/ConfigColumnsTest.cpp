// A row layout declared once: the least cells, the names of its cells, and a
// parse by name that reads runs, record lists and single records where the
// list puts them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigError.h"
#include "core/ConfigSubRecord.h"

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

}  // namespace
}  // namespace quillfen
