// The link that lets the ad reward system pay run coins through the battle root.
#include <gtest/gtest.h>

#include "battle/world/BattleMono.h"
#include "run/modes/RunAdRewardLink.h"
#include "services/AdRewardSystem.h"

namespace quillfen::test {
namespace {

TEST(RunAdRewardLink, WithoutABattleRootNothingIsGranted) {
    ASSERT_EQ(BattleMono::Instance(), nullptr);
    EXPECT_FALSE(RunAdRewardLink::GrantToRunningBattle());
}

TEST(RunAdRewardLink, InstallSetsTheGrantAndKeepsTheOtherLinks) {
    AdRewardSystem::Links links;
    links.activeSceneName = [] { return std::string("Battle"); };
    AdRewardSystem::SetLinks(links);
    RunAdRewardLink::Install();
    ASSERT_TRUE(AdRewardSystem::GetLinks().grantRunReward);
    EXPECT_FALSE(AdRewardSystem::GetLinks().grantRunReward());
    EXPECT_EQ(AdRewardSystem::GetLinks().activeSceneName(), "Battle");
    AdRewardSystem::SetLinks({});
}

}  // namespace
}  // namespace quillfen::test
