// The shop's pools until the deck system hands in its own: the built-in list
// of one-star roles, each under its cost, from the shipped role table.
#include <gtest/gtest.h>

#include <set>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "run/shop/DeckRolePools.h"
#include "support/ShippedTables.h"

namespace quillfen::test {
namespace {

using ShippedShopPools = ShippedTablesTest;

TEST_F(ShippedShopPools, WithoutADeckSourceEveryBuiltInRoleIsOfferedUnderItsCost) {
    const DeckRolePools::Pools pools = DeckRolePools::Build(-1, {});
    std::set<std::string> ids;
    for (const auto& [tier, pool] : pools) {
        for (const auto& [id, weight] : pool) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->level, 1) << id;
            EXPECT_EQ(row->cost, tier) << id;
            EXPECT_EQ(weight, DeckRolePools::Weight) << id;
            ids.insert(id);
        }
    }
    EXPECT_EQ(pools.size(), 5u);
    EXPECT_EQ(ids.size(), 36u) << "every role of the built-in list has its one-star row in the shipped data";
    EXPECT_TRUE(ids.contains("ThunderCaller_1"));
    EXPECT_TRUE(ids.contains("Darkelf_1"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace quillfen::test
