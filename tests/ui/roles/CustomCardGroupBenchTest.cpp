// The fanned card layout where the game uses it: on the shipped bench bar's
// row of a running battle, the occupied bench cells stand on the arc in child
// order, turned to follow it, and a drag from the board fans all eight out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/board/BoardEventIds.h"
#include "battle/world/RoundWaitState.h"
#include "core/EventCenter.h"
#include "tests/ui/battle/BattleScreensFixture.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/roles/CustomCardGroup.h"

namespace quillfen::test {
namespace {

class CustomCardGroupBenchTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        StartBattle();
        ASSERT_TRUE(StepUntil<RoundWaitState>());
        UIManager::Close<ShopUI>();
        Step();
    }
    // Where the group puts child i of n, by its own arc.
    static engine::Vector3 Target(const CustomCardGroup& fan, int i, int n) {
        const float step = std::min(fan.maxAngel / static_cast<float>(n), fan.maxChildAngel);
        const float c = step * (static_cast<float>(n - 1) * 0.5f - static_cast<float>(i));
        const float theta = (c + 90.0f) * 3.1415927f / 180.0f;
        return {fan.center.x + fan.r * std::cos(theta), fan.center.y + fan.r * std::sin(theta), 0.0f};
    }
    static void ExpectOnTheArc(const CustomCardGroup& fan) {
        const engine::Node& row = fan.GetNode();
        const int n = static_cast<int>(row.ChildCount());
        float left = -1e9f;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE("child " + std::to_string(i) + " of " + std::to_string(n));
            const engine::Vector3 at = row.Child(static_cast<std::size_t>(i))->LocalPosition();
            const engine::Vector3 target = Target(fan, i, n);
            EXPECT_NEAR(at.x, target.x, 0.05f);
            EXPECT_NEAR(at.y, target.y, 0.05f);
            EXPECT_GT(at.x, left) << "child order runs left to right";
            left = at.x;
        }
    }
};

TEST_F(CustomCardGroupBenchTest, TheBenchBarsRowFansItsCellsOut) {
    auto* bench = UIManager::Get<KeepGridsUI>();
    ASSERT_NE(bench, nullptr);
    engine::Node* row = bench->keepGridsParent.Get();
    ASSERT_NE(row, nullptr);
    const CustomCardGroup* fan = row->GetComponent<CustomCardGroup>();
    ASSERT_NE(fan, nullptr) << "the shipped bench row carries the fanned layout";

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(board->AddRoleToKeep("Pup_1"));
    Step(20);  // the occupied cells glide for 0.3 s
    ASSERT_EQ(row->ChildCount(), 3u);
    ExpectOnTheArc(*fan);
    // The outer cards sit lower than the middle one and lean away from it.
    EXPECT_LT(row->Child(0)->LocalPosition().y, row->Child(1)->LocalPosition().y);
    const engine::Vector3 right = row->Child(0)->LocalRotation() * engine::Vector3{1, 0, 0};
    EXPECT_GT(right.y, 0.0f) << "the leftmost card turns counter-clockwise";

    // A drag from the board brings every cell into the row and fans all of them.
    EventCenter::Instance().Publish(BoardEventIds::DragGestureStarted, false, engine::Vector3{});
    Step(10);
    ASSERT_EQ(row->ChildCount(), 8u);
    EXPECT_TRUE(fan->IsShowList());
    ExpectOnTheArc(*fan);
    EventCenter::Instance().Publish(BoardEventIds::DragGestureEnded);
    Step(20);
    ASSERT_EQ(row->ChildCount(), 3u);
    ExpectOnTheArc(*fan);
}

}  // namespace
}  // namespace quillfen::test
