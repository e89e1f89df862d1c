// The link that lets the ad reward system pay run coins through the battle root.
#include <gtest/gtest.h>

#include "battle/world/BattleMono.h"
#include "run/modes/RunAdRewardLink.h"

namespace quillfen::test {
namespace {

TEST(RunAdRewardLink, WithoutABattleRootNothingIsGranted) {
    ASSERT_EQ(BattleMono::Instance(), nullptr);
    EXPECT_FALSE(RunAdRewardLink::GrantToRunningBattle());
}

}  // namespace
}  // namespace quillfen::test
