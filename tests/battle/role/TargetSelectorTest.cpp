// Target choice and blink targets.
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/TargetSelector.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

class TargetSelectorTest : public RoleFixture {
protected:
    std::shared_ptr<RoleEntity> Owner(float range) {
        auto owner = SpawnRole(Camp::Player);
        // Writing through the map replaces the row's attack range, where AddValue would add to it.
        owner->GetProperties().GetValues()[PropertyId::AttackRange] = range;
        return owner;
    }
    // An enemy at squared distance d along x.
    std::shared_ptr<RoleEntity> EnemyAt(float squaredDistance, const std::string& row = "Hero") {
        // The owner stands at the origin, so the square root of d along x gives squared distance
        // d: 9 puts the enemy at x = 3.
        return SpawnRole(Camp::Monster, {std::sqrt(squaredDistance), 0.0f, 0.0f}, row);
    }
};

struct RangeCase {
    float range;
    std::vector<float> enemies;  // squared distances, in list order
    int chosen;                  // index, -1 for none
};

// Distances are compared squared, so range 3 means below 9. An enemy exactly at the range is not
// picked.
TEST_F(TargetSelectorTest, NearestEnemyStrictlyWithinRange) {
    const RangeCase cases[] = {
        {3.0f, {4.0f, 9.0f}, 0},   // 9 is not below 9
        {2.0f, {4.0f, 9.0f}, -1},  // 4 is not below 4
        {5.0f, {16.0f, 1.0f, 9.0f}, 1},
        {5.0f, {4.0f, 4.0f}, 1},  // a tie goes to the later one
        {1.0f, {}, -1},
    };
    for (const RangeCase& c : cases) {
        // Spawned roles join the world's lists, so enemies of an earlier case would otherwise be
        // searched too.
        world.monsterRoles.clear();
        world.playerRoles.clear();
        auto owner = Owner(c.range);
        std::vector<std::shared_ptr<RoleEntity>> enemies;
        for (float d : c.enemies) enemies.push_back(EnemyAt(d));
        // With an old target in place, a failed search has to clear it to null; leaving it would
        // go unnoticed if the target were null from the start.
        owner->GetTargetSelector()->SetTarget(owner);  // something to be replaced
        const bool found = owner->GetTargetSelector()->FindTargetInRange();
        EXPECT_EQ(found, c.chosen >= 0) << "range " << c.range;
        EXPECT_EQ(owner->GetTargetSelector()->GetTarget(), c.chosen >= 0 ? enemies[c.chosen] : nullptr)
            << "range " << c.range;
    }
}

// Range 3 allows squared distances below 9. The taunting enemy at 8 wins over the nearer one at 1,
// while the one at 16 is out of range and its taunt does not count.
TEST_F(TargetSelectorTest, TauntingEnemyInRangeIsTakenAtOnce) {
    auto owner = Owner(3.0f);
    auto taunting = EnemyAt(8.0f);
    auto near = EnemyAt(1.0f);
    auto farTaunt = EnemyAt(16.0f);
    taunting->GetProperties().isTaunting = true;
    farTaunt->GetProperties().isTaunting = true;
    ASSERT_TRUE(owner->GetTargetSelector()->FindTargetInRange());
    EXPECT_EQ(owner->GetTargetSelector()->GetTarget(), taunting);
    // The log text is matched as written, with the name from the role's row, so a reworded message
    // breaks this test.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Debug, "T(Name_Hero)正在嘲讽,直接制定为目标"));
}

// This check includes the limit, 9 against 9, while FindTargetInRange does not. A target exactly
// at the range can be kept but not newly chosen. At 3.01 the square is about 9.06, which is too
// far.
TEST_F(TargetSelectorTest, InRangeIncludesTheRangeItselfButNotTheDead) {
    auto owner = Owner(3.0f);
    auto enemy = EnemyAt(9.0f);
    TargetSelector& selector = *owner->GetTargetSelector();
    EXPECT_FALSE(selector.IsTargetInRange()) << "no target";
    selector.SetTarget(enemy);
    EXPECT_TRUE(selector.IsTargetInRange());
    enemy->GetLogicGameObject()->GetTransform().SetPosition({3.01f, 0.0f, 0.0f});
    EXPECT_FALSE(selector.IsTargetInRange());
    // Moved well inside the range first, so that death alone makes the next check fail.
    enemy->GetLogicGameObject()->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    enemy->SetDead(true);
    EXPECT_FALSE(selector.IsTargetInRange());
}

TEST_F(TargetSelectorTest, EnemiesAreTheOtherCampsList) {
    auto player = Owner(1.0f);
    auto monster = EnemyAt(1.0f);
    // Comparing addresses shows that the selector hands out the world's own list and not a copy,
    // so roles that join or leave are seen at once.
    EXPECT_EQ(&player->GetTargetSelector()->GetEnemies(), &world.monsterRoles);
    EXPECT_EQ(&monster->GetTargetSelector()->GetEnemies(), &world.playerRoles);
    // Camp::None has no opposing list, and the search throws instead of returning false.
    player->SetCamp(Camp::None);
    EXPECT_THROW(player->GetTargetSelector()->FindTargetInRange(), std::logic_error);
}

// Enemy a is farthest at 50 but stands in another row. Of those in row 0, c at 20 beats b at 10,
// and skip at 30 is passed over because its own row has canBlink set. The attack range of 1 does
// not limit the choice.
TEST_F(TargetSelectorTest, BlinkPicksTheFarthestInTheOwnersRow) {
    RoleRowBuilder blinker;
    blinker.id = "Blinker";
    blinker.canBlink = true;
    AddRoleRow(blinker);
    auto owner = Owner(1.0f);
    owner->GetNavigator()->SetCurrentNode(3);  // row 0
    auto a = EnemyAt(50.0f);
    a->GetNavigator()->SetCurrentNode(12);  // row 1
    auto b = EnemyAt(10.0f);
    b->GetNavigator()->SetCurrentNode(5);
    auto c = EnemyAt(20.0f);
    c->GetNavigator()->SetCurrentNode(6);
    auto skip = EnemyAt(30.0f, "Blinker");
    skip->GetNavigator()->SetCurrentNode(7);
    EXPECT_EQ(owner->GetTargetSelector()->FindBlinkTarget(), c);
    EXPECT_EQ(owner->GetTargetSelector()->GetTarget(), nullptr) << "the target is not changed";

    world.monsterRoles = {a, skip};
    EXPECT_EQ(owner->GetTargetSelector()->FindBlinkTarget(), a) << "no one in the row: farthest of all";
    // An enemy that can blink is not taken even when it is the only one left.
    world.monsterRoles = {skip};
    EXPECT_EQ(owner->GetTargetSelector()->FindBlinkTarget(), nullptr);
    world.monsterRoles.clear();
    EXPECT_EQ(owner->GetTargetSelector()->FindBlinkTarget(), nullptr);
}

// The position is overwritten on failure too: with -999 on each axis when no cell is free, and
// with zero when the target is dead. Callers have to go by the returned bool, since zero is also a
// possible place.
TEST_F(TargetSelectorTest, BlinkPositionNeedsALivingTargetAndAFreeCell) {
    auto owner = Owner(1.0f);
    auto enemy = EnemyAt(4.0f);
    engine::Vector3 position{5.0f, 5.0f, 5.0f};
    EXPECT_FALSE(owner->GetTargetSelector()->GetBlinkPosition(enemy, position)) << "no free cell";
    EXPECT_EQ(position, (engine::Vector3{-999.0f, -999.0f, -999.0f}));
    graph->landing = {2.0f, 0.0f, 3.0f};
    EXPECT_TRUE(owner->GetTargetSelector()->GetBlinkPosition(enemy, position));
    EXPECT_EQ(position, (engine::Vector3{2.0f, 0.0f, 3.0f}));
    enemy->SetDead(true);
    EXPECT_FALSE(owner->GetTargetSelector()->GetBlinkPosition(enemy, position));
    EXPECT_EQ(position, engine::Vector3::Zero());
    EXPECT_FALSE(owner->GetTargetSelector()->GetBlinkPosition(nullptr, position));
}

}  // namespace
}  // namespace quillfen::test
