// Honors: the run reward of each honor, its effect on the enemies (extra
// enemies on the map, equipment each round, buffs at each fight start), and
// how the gained ids are kept, saved and rebuilt.
#include <gtest/gtest.h>

#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"
#include "core/SystemContainer.h"
#include "run/honors/HonorSystem.h"
#include "support/RoleFixture.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedRandom.h"

namespace quillfen::test {
namespace {

// Gives honors to a run and watches fakes of the equipment, record and map systems for what each
// honor did. An honor has two separate sides: a reward paid to the explore record, and an effect
// handler on the enemies that acts at once or waits for a round event. Restore or Load has to come
// before AddHonor, because the list of gained ids does not exist until then. Handlers belong to
// the current run, so a new Restore or a Destroy also ends their listening. The strength here is
// the 7 written in the buff honors' rows.
constexpr float kStrength = 7.0f;

class HonorSystemTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // None of this row's own numbers is 7, so an attack gain of 7 shows that the honor's
        // strength replaced the row's.
        AddBuffRow(BuffRow("Rage", "RageGroup", "TestStatBuff", 5.0f, 40, 3.0f));
        // After the id and two texts come the effect kind, its value and its target ids, then the
        // reward kind, its amount and its ids. Effect 0 arms enemies, 1 adds an enemy to the map
        // and 2 gives a buff, with a value of count and strength. Rewards 0, 1 and 2 are gems,
        // experience and cards; 3 pays nothing. Kind 9 in the last row matches no effect.
        tables.Set("HonorCfg",
                   "Gem|n|d|1|0|Hero|0|25|\n"
                   "Exp|n|d|1|0|Hero|1|10|\n"
                   "Cards|n|d|1|0|Hero|2|1,2|A,B\n"
                   "Arms|n|d|0||Sword,Shield,Bow|3||\n"
                   "Fury|n|d|2|0,7|Rage|3||\n"
                   "Pair|n|d|2|2,7|Rage|3||\n"
                   "Many|n|d|2|5,7|Rage|3||\n"
                   "Ghost|n|d|2|0,7|NoBuff|3||\n"
                   "Odd|n|d|9|||3||");
        battleWorld = &container.Register<BattleWorld>();
        // The fakes are registered under the real systems' keys, so the honor system's lookups by
        // key find them.
        equipment = &container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
        record = &container.Register<FakeExploreRecord>(std::make_shared<FakeExploreRecord>(), "ExploreRecordSystem");
        map = &container.Register<FakeExploreMap>(std::make_shared<FakeExploreMap>(), "ExploreMapSystem");
        honors = &container.Register<HonorSystem>();
        EventCenter::Instance().AddListener(HonorSystem::HonorAdded, this, &HonorSystemTest::OnAdded);
    }
    void TearDown() override {
        // The event center outlives the fixture and holds a pointer to it, so the listener has to
        // go before the object does.
        EventCenter::Instance().RemoveListener(HonorSystem::HonorAdded, this, &HonorSystemTest::OnAdded);
        honors->Destroy();
        battleWorld->monsterRoles.clear();
        // The scripted draws go before the fixture's own random source is put back.
        random.reset();
        RoleFixture::TearDown();
    }
    void OnAdded(const std::string& honor) {
        // Records how many handlers exist at the moment of the event, which shows whether the new
        // one was already in place. No effect list counts as 0.
        added.push_back(honor + "@" + std::to_string(honors->GetEffects() ? honors->GetEffects()->size() : 0));
    }
    std::shared_ptr<RoleEntity> Enemy() {
        auto role = MakeRole();
        battleWorld->monsterRoles.push_back(role);
        return role;
    }
    float AttackGain(const std::shared_ptr<RoleEntity>& role) const {
        // Measured against the attack of 100 that a role from MakeRole starts with.
        return role->GetPropertyValue(PropertyId::Attack) - 100.0f;
    }
    // The shared random's next draws, as the enemy indices Range(0, n) gives.
    void Draws(std::vector<std::uint32_t> indices) {
        random.reset();
        random.emplace(std::make_unique<engine::ScriptedRandom>(std::move(indices)));
    }
    static void FightStarts() { EventCenter::Instance().Publish(RoundEventKeys::FightStarted); }
    static void EnemiesPlaced() { EventCenter::Instance().Publish(RoundEventKeys::RoundSetupEnded); }

    SystemContainer container;
    BattleWorld* battleWorld = nullptr;
    FakeRunEquipment* equipment = nullptr;
    FakeExploreRecord* record = nullptr;
    FakeExploreMap* map = nullptr;
    HonorSystem* honors = nullptr;
    std::vector<std::string> added;
    BattleData save;
    std::optional<ScopedRandom> random;
};

TEST_F(HonorSystemTest, RunRewardsGoToTheExploreRecord) {
    honors->Restore(save);
    honors->AddHonor("Gem");
    honors->AddHonor("Exp");
    honors->AddHonor("Cards");
    honors->AddHonor("Arms");  // a reward type outside the three: no reward
    // Amounts are percentages: 25 in the row becomes 0.25, and 10 becomes 0.10.
    EXPECT_FLOAT_EQ(record->gemBonus, 0.25f);
    EXPECT_FLOAT_EQ(record->expBonus, 0.10f);
    // Counts and ids are paired by position: 1,2 with A,B gives one A and two B.
    EXPECT_EQ(record->cards, (std::map<std::string, int>{{"A", 1}, {"B", 2}}));
}

TEST_F(HonorSystemTest, AddHonorKeepsRepeatsAndAnnouncesAfterTheHandlerIsApplied) {
    EXPECT_EQ(honors->GetHonors(), nullptr);
    honors->Restore(save);
    std::vector<std::string>* live = honors->GetHonors();
    ASSERT_NE(live, nullptr);
    honors->AddHonor("Gem");
    honors->AddHonor("Gem");
    EXPECT_EQ(*live, (std::vector<std::string>{"Gem", "Gem"})) << "the list handed out earlier is the live one";
    EXPECT_EQ(added, (std::vector<std::string>{"Gem@1", "Gem@2"}));
    EXPECT_EQ(map->extraEnemies, (std::vector<std::string>{"Hero", "Hero"})) << "two extra enemies";
    // A repeated honor pays again, 0.25 each time.
    EXPECT_FLOAT_EQ(record->gemBonus, 0.5f);
}

TEST_F(HonorSystemTest, NewRunSavesAnEmptyArrayAndAStoredRunIsRebuiltInOrderWithoutEvents) {
    honors->Restore(save);
    honors->Save(save);
    // An empty list is written as a present value, which sets a run without honors apart from a
    // save that has no such field.
    ASSERT_TRUE(save.Honors.has_value());
    EXPECT_TRUE(save.Honors->empty());

    save.Honors = std::vector<std::string>{"Cards", "Gem"};
    honors->Load(save);
    EXPECT_EQ(*honors->GetHonors(), (std::vector<std::string>{"Cards", "Gem"}));
    EXPECT_EQ(honors->GetEffects()->size(), 2u);
    // Restoring puts the handlers back to work, one map enemy for each of the two honors, though
    // no gain is announced.
    EXPECT_EQ(map->extraEnemies.size(), 2u) << "each extra enemy once on the rebuilt map";
    EXPECT_TRUE(added.empty());

    save.Honors.reset();
    honors->Load(save);
    // A save without the field loads as an empty list, and the two honors loaded before it are
    // gone.
    EXPECT_TRUE(honors->GetHonors()->empty());
}

TEST_F(HonorSystemTest, UnknownHonorsAreKeptButMakeNoHandler) {
    honors->Restore(save);
    honors->AddHonor("Missing");
    // Has a row but an effect kind without a handler, while Missing has no row at all. Both ids
    // are kept, and neither adds a handler.
    honors->AddHonor("Odd");
    EXPECT_EQ(*honors->GetHonors(), (std::vector<std::string>{"Missing", "Odd"}));
    EXPECT_TRUE(honors->GetEffects()->empty());
    EXPECT_TRUE(logs.ContainsAny("Missing"));
    honors->Save(save);
    EXPECT_EQ(save.Honors->size(), 2u) << "nothing gained is lost from the save";
}

TEST_F(HonorSystemTest, ExtraEquipArmsOneEnemyPerIdAndTriesEachRoleOnce) {
    honors->Restore(save);
    honors->AddHonor("Arms");
    auto only = Enemy();
    Draws({0, 0, 0});
    EnemiesPlaced();
    // With one enemy standing, each of the three ids draws index 0, so the same role may wear
    // several pieces.
    EXPECT_EQ(equipment->worn[only->GetId()], (std::vector<std::string>{"Sword", "Shield", "Bow"}));

    // Every role full: each id tries each role once, in random order (a repeat is drawn again).
    auto second = Enemy();
    equipment->worn.clear();
    equipment->tries.clear();
    // A role without a free slot refuses the piece, which sends the handler on to another role.
    equipment->freeSlots[only->GetId()] = 0;
    equipment->freeSlots[second->GetId()] = 0;
    // Sword draws 1, then 1 again, which is skipped, then 0. Shield draws 0, a skipped 0, then 1.
    // Bow draws 0 and 1. Each id starts with no role marked as tried and gives up once both have
    // refused.
    Draws({1, 1, 0, 0, 0, 1, 0, 1});
    EnemiesPlaced();
    const std::vector<std::pair<int, std::string>> tries = {{second->GetId(), "Sword"}, {only->GetId(), "Sword"},
                                                            {only->GetId(), "Shield"},  {second->GetId(), "Shield"},
                                                            {only->GetId(), "Bow"},     {second->GetId(), "Bow"}};
    EXPECT_EQ(equipment->tries, tries);
    EXPECT_TRUE(equipment->worn.empty());
}

TEST_F(HonorSystemTest, ExtraBuffGivesTheHonorsStrengthToTheChosenEnemies) {
    struct Case {
        const char* honor;
        std::vector<std::uint32_t> draws;
        std::vector<float> gains;  // per enemy
    };
    // A count below 1 takes all enemies without a draw, which is why Fury has none. Pair draws 1,
    // skips the repeated 1 and takes 2, leaving enemy 0 without the buff. Many asks for five, but
    // three stand, so it ends once each has been chosen.
    const Case cases[] = {
        {"Fury", {}, {kStrength, kStrength, kStrength}},            // below 1: every enemy
        {"Pair", {1, 1, 2}, {0.0f, kStrength, kStrength}},          // two different roles
        {"Many", {0, 1, 1, 2}, {kStrength, kStrength, kStrength}},  // each of three once
    };
    for (const Case& c : cases) {
        battleWorld->monsterRoles.clear();
        // Also releases the previous case's handler; otherwise Fury would go on buffing all
        // enemies and spoil the expected 0 in the Pair case.
        honors->Restore(save);
        honors->AddHonor(c.honor);
        const std::vector<std::shared_ptr<RoleEntity>> enemies = {Enemy(), Enemy(), Enemy()};
        if (!c.draws.empty()) Draws(c.draws);
        FightStarts();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_FLOAT_EQ(AttackGain(enemies[i]), c.gains[i]) << c.honor << " enemy " << i;
            EXPECT_EQ(enemies[i]->GetAbilities().HasBuff("Rage"), c.gains[i] != 0.0f) << c.honor << " enemy " << i;
        }
    }
}

TEST_F(HonorSystemTest, MissingBuffRowAndNoEnemiesGiveNothing) {
    honors->Restore(save);
    honors->AddHonor("Fury");
    FightStarts();  // no enemy: nothing, no crash
    // Starts over so that Ghost is the only honor at work, and a buff from Fury cannot mix in.
    honors->Restore(save);
    honors->AddHonor("Ghost");
    auto enemy = Enemy();
    FightStarts();
    EXPECT_FALSE(enemy->GetAbilities().HasBuff("NoBuff"));
    EXPECT_TRUE(logs.ContainsAny("Buff cfg not found with id NoBuff"));
}

TEST_F(HonorSystemTest, HandlersStopActingOnceReleasedOrReplaced) {
    honors->Restore(save);
    honors->AddHonor("Fury");
    honors->AddHonor("Arms");
    // Taken while Fury's handler is listening. Arms waits for the round setup instead, so
    // replacing both handlers lowers this count by just one.
    const std::size_t fightListeners = EventCenter::Instance().ListenerCount(RoundEventKeys::FightStarted);
    // A new run replaces the handlers: the old ones no longer listen.
    honors->Restore(save);
    EXPECT_EQ(EventCenter::Instance().ListenerCount(RoundEventKeys::FightStarted), fightListeners - 1);
    honors->AddHonor("Fury");
    // The second way out: releasing the system ends the new Fury handler without another run to
    // replace it.
    honors->Destroy();
    auto enemy = Enemy();
    FightStarts();
    EnemiesPlaced();
    EXPECT_FALSE(enemy->GetAbilities().HasBuff("Rage"));
    // Arms was given before the second Restore and not again, so an attempt recorded here would
    // come from a handler that should be gone.
    EXPECT_TRUE(equipment->tries.empty());
}

}  // namespace
}  // namespace quillfen::test
