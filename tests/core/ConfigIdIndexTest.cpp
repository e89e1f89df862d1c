/*
 * Checks that an index from row id to row hands back the address of the very row inserted, through
 * growth, a repeated id and an empty start. The rows are built in full before the first insert and
 * stay in place afterwards, because results are compared by address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigIdIndex.h"

namespace quillfen {
namespace {

class IdRow : public ConfigRow {
public:
    void Parse(std::string_view line) override { id = std::string(line); }
};

std::vector<IdRow> Rows(int count) {
    std::vector<IdRow> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].Parse("Role_" + std::to_string(i));
    }
    return rows;
}

// Growing past the first reservation rehashes every slot; nothing may be lost.
TEST(ConfigIdIndex, FindsEveryIdAfterGrowingPastItsReservation) {
    std::vector<IdRow> rows = Rows(1000);
    ConfigIdIndex index;
    index.Reserve(4);
    for (IdRow& row : rows) {
        ASSERT_TRUE(index.Insert(row)) << row.id;
    }
    EXPECT_EQ(index.Size(), 1000u);
    for (IdRow& row : rows) {
        EXPECT_EQ(index.Find(row.id), &row) << row.id;
    }
    // Near misses of the stored Role_0 to Role_999: empty, prefix alone, one past the last, other
    // case, trailing space. None may match.
    for (const char* missing : {"", "Role_", "Role_1000", "role_1", "Role_1 "}) {
        EXPECT_EQ(index.Find(missing), nullptr) << missing;
    }
}

TEST(ConfigIdIndex, RefusesASecondRowOfTheSameIdAndKeepsTheFirst) {
    std::vector<IdRow> rows = Rows(3);
    // A separate object with the id of rows[1], so the address found later tells which of the two
    // was kept.
    IdRow again;
    again.Parse("Role_1");
    ConfigIdIndex index;
    for (IdRow& row : rows) {
        ASSERT_TRUE(index.Insert(row));
    }
    EXPECT_FALSE(index.Insert(again));
    EXPECT_EQ(index.Size(), 3u);
    EXPECT_EQ(index.Find("Role_1"), &rows[1]);
}

TEST(ConfigIdIndex, EmptyIndexFindsNothing) {
    const ConfigIdIndex index;
    EXPECT_EQ(index.Find(""), nullptr);
    EXPECT_EQ(index.Find("Role_1"), nullptr);
}

}  // namespace
}  // namespace quillfen
