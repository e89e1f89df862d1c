// The element statuses meeting on one role: what each newcomer cancels, when
// a pair turns into a stun, and that every status gives back exactly what it
// took, however it ends.
#include <gtest/gtest.h>

#include <map>

#include "battle/buffs/status/BenumbBuff.h"
#include "battle/buffs/status/FrozenBuff.h"
#include "battle/buffs/status/SlowBuff.h"
#include "config/BuffCfg.h"
#include "support/StatusBuffFixture.h"

namespace quillfen::test {
namespace {

// Gives roles element statuses in a chosen order, then checks which classes stay alive and what
// six properties are worth. Snapshot records those properties before the first status, Taken says
// what one live status costs, and ExpectOnlyLiveStatusesTake combines the two, so a share kept by
// an ended status or returned twice shows as a mismatch. A property is covered by this check when
// it is listed here, and its cost has to be in Taken. The extra slow and burn rows let two
// statuses of one class live on a role together.
const PropertyId Lowered[] = {PropertyId::AttackSpeedPerc, PropertyId::AttackPerc, PropertyId::Critical,
                              PropertyId::Dodge,           PropertyId::Accuracy,   PropertyId::PowerRegPerc};

// What one live status of each class takes off the role.
std::map<PropertyId, float> Taken(const std::string& className) {
    // The amounts come from the buff classes' own constants, so tuning those needs no change here.
    if (className == "SlowBuff")
        return {{PropertyId::AttackSpeedPerc, SlowBuff::attackSpeedPercDown},
                {PropertyId::AttackPerc, SlowBuff::attackPercDown}};
    if (className == "FrozenBuff")
        return {{PropertyId::Critical, FrozenBuff::criticalDown}, {PropertyId::Dodge, FrozenBuff::dodgeDown}};
    if (className == "BenumbBuff")
        return {{PropertyId::Accuracy, BenumbBuff::accuracyDown},
                {PropertyId::PowerRegPerc, BenumbBuff::powerRegPercDown}};
    // Burning, poison and stun end up here: they are expected to leave all six properties alone.
    return {};
}

class ElementReactions : public StatusBuffFixture {
protected:
    void SetUp() override {
        StatusBuffFixture::SetUp();
        // Same class as SlowBuff_1 but a group of its own, so the two live side by side, whereas a
        // second SlowBuff_1 replaces the first.
        AddBuffRow(BuffRow("SlowOther", "SlowOther", "SlowBuff", 2.0f));
        AddBuffRow(BuffRow("BurnOther", "BurnOther", "BurnBuff", 3.0f));
        RoleRowBuilder keen;
        keen.id = "Keen";
        // With frozen taking 15 from each, Critical stays above zero and Dodge goes below it.
        keen.critical = 20.0f;
        keen.dodge = 10.0f;
        AddRoleRow(keen);
    }
    // Every lowered property equals its value before less what the live statuses take.
    void ExpectOnlyLiveStatusesTake(const std::shared_ptr<RoleEntity>& role,
                                    const std::map<PropertyId, float>& before) {
        std::map<PropertyId, float> expected = before;
        for (const std::string& live : LiveClasses(role)) {
            // Subtracts once per live buff, so two slows in different groups are expected to take
            // twice the amount.
            for (const auto& [property, amount] : Taken(live)) expected[property] -= amount;
        }
        // Goes through all six, including those no live status should touch. The tolerance allows
        // for float rounding after amounts are taken and given back.
        for (PropertyId p : Lowered) {
            EXPECT_NEAR(Value(role, p), expected[p], 1e-5f) << "property " << static_cast<int>(p);
        }
    }
    static std::map<PropertyId, float> Snapshot(const std::shared_ptr<RoleEntity>& role) {
        std::map<PropertyId, float> values;
        for (PropertyId p : Lowered) values[p] = Value(role, p);
        return values;
    }
};

TEST_F(ElementReactions, NewcomerReactsWithTheStatusesAlreadyOnTheRole) {
    struct Case {
        std::vector<std::string> present;
        std::string added;
        std::vector<std::string> live;  // classes of the live buffs afterwards, in list order
    };
    // Where a pair reacts, the newcomer normally stays and the older status ends, so the order of
    // giving matters: burning then frozen leaves frozen, frozen then burning leaves burning. Slow
    // with benumb is the exception, leaving the slow in either order. Benumb meeting frozen or
    // poison also adds a stun, and a benumb that cancels both at once still leaves a single stun.
    // The other pairs live on together.
    const Case cases[] = {
        {{"BurnBuff_1"}, "SlowBuff_1", {"SlowBuff"}},
        {{"PoisonBuff_1"}, "SlowBuff_1", {"SlowBuff"}},
        {{"BenumbBuff_1"}, "SlowBuff_1", {"SlowBuff"}},
        {{"FrozenBuff_1"}, "SlowBuff_1", {"FrozenBuff", "SlowBuff"}},
        {{"SlowBuff_1"}, "SlowOther", {"SlowBuff", "SlowBuff"}},
        {{"SlowBuff_1"}, "SlowBuff_1", {"SlowBuff"}},
        {{"BurnBuff_1"}, "FrozenBuff_1", {"FrozenBuff"}},
        {{"BenumbBuff_1"}, "FrozenBuff_1", {"FrozenBuff", "StunBuff"}},
        {{"SlowBuff_1"}, "FrozenBuff_1", {"SlowBuff", "FrozenBuff"}},
        {{"PoisonBuff_1"}, "FrozenBuff_1", {"PoisonBuff", "FrozenBuff"}},
        {{"SlowBuff_1"}, "BenumbBuff_1", {"SlowBuff"}},
        {{"FrozenBuff_1"}, "BenumbBuff_1", {"BenumbBuff", "StunBuff"}},
        {{"PoisonBuff_1"}, "BenumbBuff_1", {"BenumbBuff", "StunBuff"}},
        {{"PoisonBuff_1", "FrozenBuff_1"}, "BenumbBuff_1", {"BenumbBuff", "StunBuff"}},
        {{"BurnBuff_1"}, "BenumbBuff_1", {"BurnBuff", "BenumbBuff"}},
        {{"FrozenBuff_1"}, "BurnBuff_1", {"BurnBuff"}},
        {{"BenumbBuff_1"}, "BurnBuff_1", {"BenumbBuff", "BurnBuff"}},
        {{"SlowBuff_1"}, "BurnBuff_1", {"BurnBuff"}},
        {{"FrozenBuff_1"}, "PoisonBuff_1", {"FrozenBuff", "PoisonBuff"}},
        {{"BenumbBuff_1"}, "PoisonBuff_1", {"PoisonBuff", "StunBuff"}},
        {{"SlowBuff_1"}, "PoisonBuff_1", {"PoisonBuff"}},
        {{"BurnBuff_1"}, "PoisonBuff_1", {"BurnBuff", "PoisonBuff"}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& id : c.present) trace += id + " ";
        SCOPED_TRACE(trace + "+ " + c.added);
        auto role = SpawnRole(Camp::Player, {}, "Keen");
        // Taken before the first status, so it is the baseline for the statuses already present as
        // well as for the newcomer.
        const auto before = Snapshot(role);
        for (const auto& id : c.present) Give(role, id);
        Give(role, c.added);
        EXPECT_EQ(LiveClasses(role), c.live);
        ExpectOnlyLiveStatusesTake(role, before);
        for (BuffBase* buff : role->GetAbilities().GetBuffs()) {
            if (buff->GetCfg().className == "StunBuff") {
                EXPECT_EQ(buff->GetRemainingMs(), 2700) << "3000 ms before the role's own cut";
            }
        }
        // However the rest ends, everything comes back.
        role->GetAbilities().Clear();
        // With nothing live, the expected values are the snapshot itself, so an amount given back
        // twice fails just like one that was kept.
        ExpectOnlyLiveStatusesTake(role, before);
        world.playerRoles.clear();  // no spread of a later case reaches this role
    }
}

TEST_F(ElementReactions, BenumbOnASlowedRoleEndsItselfWithinItsAddAfterShowingItsSpawnEffect) {
    AddBuffRow(BuffRow("BenumbShown", "Benumb", "BenumbBuff", 2.0f, 0, 0.0f, "Prefab/VFX/Zap"));
    auto role = SpawnRole(Camp::Player);
    const auto before = Snapshot(role);
    Give(role, "SlowBuff_1");
    BuffBase* benumb = Give(role, "BenumbShown");
    // The pointer can still be read because no step has run since the add; an ended buff stays in
    // the role's list until the next tick.
    EXPECT_TRUE(benumb->IsRemoved());
    EXPECT_EQ(SpawnCount("Prefab/VFX/Zap"), 1);
    // Ending inside its own add must leave both properties as they were, whether or not the
    // amounts had been taken by then.
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Accuracy), before.at(PropertyId::Accuracy));
    EXPECT_FLOAT_EQ(Value(role, PropertyId::PowerRegPerc), before.at(PropertyId::PowerRegPerc));
}

TEST_F(ElementReactions, OnlyTheFirstStatusOfAClassInListOrderIsCancelled) {
    auto role = SpawnRole(Camp::Player);
    BuffBase* first = Give(role, "BurnBuff_1");
    // Belongs to another group, so it does not replace the first burning and the freeze finds two
    // to choose from.
    BuffBase* second = Give(role, "BurnOther");
    Give(role, "FrozenBuff_1");
    EXPECT_TRUE(first->IsRemoved());
    EXPECT_FALSE(second->IsRemoved());
}

TEST_F(ElementReactions, FrozenStatusLowersCriticalAndDodgeBelowZeroAndGivesTheSameBack) {
    auto role = SpawnRole(Camp::Player, {}, "Keen");  // Critical 20, Dodge 10
    Give(role, "FrozenBuff_1");
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Critical), 5.0f);
    // 10 - 15 is kept as -5. If it were held at 0, giving 15 back would leave the role with 15
    // instead of 10.
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Dodge), -5.0f);
    // 61 x 33 = 2013 ms; 60 steps would be 1980 ms and the status would still be on.
    Step(role, 61);  // 2 s
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Critical), 20.0f);
    EXPECT_FLOAT_EQ(Value(role, PropertyId::Dodge), 10.0f);
}

TEST_F(ElementReactions, StatusThatEndedThisStepTakesNoPartInReactions) {
    auto role = SpawnRole(Camp::Player);
    const auto before = Snapshot(role);
    BuffBase* benumb = Give(role, "BenumbBuff_1");
    benumb->Remove(false);  // ended, still listed until the next tick
    Give(role, "PoisonBuff_1");
    EXPECT_EQ(LiveClasses(role), std::vector<std::string>{"PoisonBuff"}) << "no stun from an ended benumb";
    ExpectOnlyLiveStatusesTake(role, before);

    // A slow replaced earlier in the step: the newer, live one is consumed and the poison spreads.
    auto slowed = SpawnRole(Camp::Player, {5.0f, 0.0f, 0.0f});
    // 1 away from the slowed role and so within reach of its spread.
    auto ally = SpawnRole(Camp::Player, {6.0f, 0.0f, 0.0f});
    Give(slowed, "SlowBuff_1");
    // Leaves an ended slow listed ahead of the live one. A search that stopped at the first
    // SlowBuff without checking that it is live would find nothing to consume.
    Give(slowed, "SlowBuff_1");
    Give(slowed, "PoisonBuff_1");
    EXPECT_EQ(LiveClasses(slowed), std::vector<std::string>{"PoisonBuff"});
    EXPECT_EQ(LiveClasses(ally), std::vector<std::string>{"PoisonBuff"});
}

class ElementReactionsWithoutStunRow : public ElementReactions {
protected:
    void SetUp() override {
        // Set before the inherited SetUp runs, so that the tables are filled without StunBuff_1.
        withStunRow = false;
        ElementReactions::SetUp();
    }
};

TEST_F(ElementReactionsWithoutStunRow, ReactionWithoutItsStunStillCancels) {
    auto role = SpawnRole(Camp::Player);
    Give(role, "BenumbBuff_1");
    Give(role, "PoisonBuff_1");
    // The benumb ends even though no stun could be created; the missing row costs an error in the
    // log and nothing else.
    EXPECT_EQ(LiveClasses(role), std::vector<std::string>{"PoisonBuff"});
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id StunBuff_1"));
}

}  // namespace
}  // namespace quillfen::test
