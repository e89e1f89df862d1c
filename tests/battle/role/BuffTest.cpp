// The buff base, the role's buff list and the group rule.
#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "config/BuffCfg.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// Gives each test a set of buff rows and one living player role, whose attack is 100 before any
// buff.
class BuffTest : public RoleFixture {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called here.
        RoleFixture::SetUp();
        // Attack +50 while it lasts (1.5 s); a second of the same group; one that never ends.
        AddBuffRow(BuffRow("Rage", "rage", "TestStatBuff", 1.5f, 40, 50.0f));
        // The 80 differs from Rage's 50, so an attack of 150 or 180 tells which buff of the group
        // is in force.
        AddBuffRow(BuffRow("Rage2", "rage", "TestStatBuff", 1.5f, 40, 80.0f));
        // 0.0625 s is exact in binary, which makes 62.5 ms a true tie for the rounding.
        AddBuffRow(BuffRow("Short", "short", "TestStatBuff", 0.0625f));
        AddBuffRow(BuffRow("Forever", "forever", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("A", "a", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("B", "b", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("C", "c", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("D", "d", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("Glow", "glow", "TestStatBuff", 0.0f, 0, 0.0f, "Prefab/VFX/Once", 1, "Prefab/VFX/Aura"));
        AddBuffRow(BuffRow("BadPoint", "bad", "TestStatBuff", 0.0f, 0, 0.0f, "0", 5, "Prefab/VFX/Aura"));
        AddBuffRow(BuffRow("Ghostly", "ghost", "NoSuchBuffClass", 1.0f));
        role = SpawnRole(Camp::Player);
    }

    // A duration of 0 selects the Create overload without an override. The result is null when
    // Create yields nothing or a buff of another class.
    std::shared_ptr<TestStatBuff> Make(const std::string& id, int durationMs = 0) {
        auto buff = durationMs == 0 ? BuffBase::Create(id) : BuffBase::Create(id, durationMs);
        return std::dynamic_pointer_cast<TestStatBuff>(buff);
    }
    float Attack() const { return role->GetPropertyValue(PropertyId::Attack); }

    std::shared_ptr<RoleEntity> role;
};

// Both failures, an unknown id and a row whose class does not exist, give null and an error naming
// what was not found.
TEST_F(BuffTest, FactoryBuildsTheRowsClassOrNothing) {
    auto rage = Make("Rage");
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(rage->GetId(), "Rage");
    EXPECT_FALSE(rage->IsRemoved());

    EXPECT_EQ(BuffBase::Create("Missing"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id Missing"));
    EXPECT_EQ(BuffBase::Create("Ghostly"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchBuffClass"));
}

struct DurationCase {
    const char* id;
    int overrideMs;
    int expectedMs;
};

TEST_F(BuffTest, DurationComesFromTheOverrideOrTheRow) {
    const DurationCase cases[] = {
        {"Rage", 0, 1500}, {"Rage", 3000, 3000}, {"Rage", -5, 1500},  // 0 or below falls back to the row
        {"Short", 0, 62},                                             // 62.5 goes to the even 62
        {"Forever", 0, 0},
    };
    for (const DurationCase& c : cases) {
        auto buff = c.overrideMs == 0 ? BuffBase::Create(c.id) : BuffBase::Create(c.id, c.overrideMs);
        ASSERT_NE(buff, nullptr);
        buff->OnAdd(role);
        EXPECT_EQ(buff->GetRemainingMs(), c.expectedMs) << c.id << " " << c.overrideMs;
        // Every case uses the same role, so the buff is ended before the next one is added.
        buff->Remove(false);
    }
}

struct TickCase {
    int remaining;
    int after;
    bool removed;
};

TEST_F(BuffTest, TickCountsDownAndEndsTheBuff) {
    // With a step of 33, a remaining time of exactly 0 already ends the buff, and 10 goes to -23
    // because the time is not held at zero.
    const TickCase cases[] = {{100, 67, false}, {33, 0, true}, {10, -23, true}};
    for (const TickCase& c : cases) {
        auto buff = Make("Rage", c.remaining);
        role->AddBuff(buff);
        buff->Tick(33);
        EXPECT_EQ(buff->GetRemainingMs(), c.after) << c.remaining;
        EXPECT_EQ(buff->IsRemoved(), c.removed) << c.remaining;
        if (c.removed) {
            // Running out reports false, as opposed to true when another buff of the group takes
            // its place.
            EXPECT_EQ(buff->lastReplaced, false);
        }
        // Ends the first case's buff, which is still live; for the other two this is a second
        // Remove without effect.
        buff->Remove(false);
    }
    auto forever = Make("Forever");
    role->AddBuff(forever);
    // 3300 ms pass, yet a row duration of 0 means no end rather than an immediate one.
    for (int i = 0; i < 100; ++i) forever->Tick(33);
    EXPECT_FALSE(forever->IsRemoved());
}

TEST_F(BuffTest, ModifierIsUndoneWhenTheBuffEnds) {
    auto rage = Make("Rage");
    role->AddBuff(rage);
    EXPECT_EQ(Attack(), 150.0f);
    // After 45 steps 1485 ms have passed and 15 are left, so the buff ends on the 46th.
    for (int step = 0; step < 46; ++step) role->GetAbilities().Tick(33);  // 1518 ms
    EXPECT_TRUE(rage->IsRemoved());
    EXPECT_EQ(Attack(), 100.0f);
    // The tick that ends a buff leaves it in the list; the following one drops it.
    role->GetAbilities().Tick(33);
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(BuffTest, SameGroupReplacesTheLiveBuff) {
    auto first = Make("Rage");
    auto second = Make("Rage2");
    role->AddBuff(first);
    role->AddBuff(second);
    EXPECT_TRUE(first->IsRemoved());
    EXPECT_EQ(first->lastReplaced, true);
    EXPECT_EQ(first->removals, 1);
    // 100 + 80: the first buff's 50 is taken off before the tick that drops it from the list. With
    // both in force it would be 230.
    EXPECT_EQ(Attack(), 180.0f);
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 2u) << "the replaced buff stays until the next tick";
}

TEST_F(BuffTest, SecondRemoveChangesNothing) {
    auto rage = Make("Rage");
    role->AddBuff(rage);
    rage->Remove(false);
    // The differing argument shows that a late call neither repeats the removal nor overwrites how
    // the buff ended.
    rage->Remove(true);
    EXPECT_EQ(rage->removals, 1);
    EXPECT_EQ(rage->lastReplaced, false);
    EXPECT_EQ(Attack(), 100.0f);
}

TEST_F(BuffTest, EndedBuffStillListedIsNotUndoneAgain) {
    // The first buff runs out inside a tick and stays in the list until the next one.
    auto first = Make("Rage", 33);
    role->AddBuff(first);
    role->GetAbilities().Tick(33);
    ASSERT_TRUE(first->IsRemoved());
    EXPECT_EQ(Attack(), 100.0f);

    // A new buff of the group: the ended one is passed over, not removed a second time.
    auto second = Make("Rage2");
    role->AddBuff(second);
    // Only live buffs are replaced. A second removal would raise this count and could take the
    // modifier off twice.
    EXPECT_EQ(first->removals, 1);
    EXPECT_FALSE(second->IsRemoved());
    EXPECT_EQ(Attack(), 180.0f);

    // A third replaces the live second one.
    auto third = Make("Rage");
    role->AddBuff(third);
    EXPECT_TRUE(second->IsRemoved());
    // 180 - 80 + 50: the replaced buff's share goes and the new one's comes.
    EXPECT_EQ(Attack(), 150.0f);

    // Clearing removes each buff at most once.
    role->GetAbilities().Clear();
    EXPECT_EQ(first->removals, 1);
    EXPECT_EQ(second->removals, 1);
    EXPECT_EQ(third->removals, 1);
    EXPECT_EQ(Attack(), 100.0f);
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(BuffTest, LookupsStillFindAnEndedBuffUntilTheNextTick) {
    auto rage = Make("Rage", 10);
    role->AddBuff(rage);
    role->GetAbilities().Tick(33);
    ASSERT_TRUE(rage->IsRemoved());
    const RoleAbilities& abilities = role->GetAbilities();
    // These three lookups do not check whether a buff has ended. Code that needs one still in
    // force has to use FindActiveBuffByGroup.
    EXPECT_EQ(abilities.FindBuffByClass("TestStatBuff"), rage.get());
    EXPECT_EQ(abilities.FindBuffByGroup("rage"), rage.get());
    EXPECT_TRUE(abilities.HasBuff("Rage"));
    EXPECT_EQ(abilities.FindActiveBuffByGroup("rage"), nullptr);
    role->GetAbilities().Tick(33);
    EXPECT_FALSE(abilities.HasBuff("Rage"));
    EXPECT_EQ(abilities.FindBuffByClass("testStatBuff"), nullptr) << "names compare exactly";
}

// The buffs are added in order, those in ended are removed before the tick, and ticked and left
// give the expected order of ticks and the list afterwards.
struct TickOrderCase {
    std::vector<std::string> buffs;
    std::vector<std::string> ended;
    std::vector<std::string> ticked;
    std::vector<std::string> left;
};

TEST_F(BuffTest, TickDropsEndedBuffsByMovingTheLastOneIn) {
    const TickOrderCase cases[] = {
        {{"A", "B", "C", "D"}, {"B"}, {"A", "D", "C"}, {"A", "D", "C"}},
        {{"A", "B"}, {"B"}, {"A"}, {"A"}},
        {{"A", "B", "C"}, {"A", "B"}, {"C"}, {"C"}},
    };
    for (const TickOrderCase& c : cases) {
        auto target = SpawnRole(Camp::Player);
        for (const std::string& id : c.buffs) {
            auto buff = Make(id);
            target->AddBuff(buff);
            // The ids have groups of their own, so adding one does not replace another and only
            // this call ends a buff.
            if (std::find(c.ended.begin(), c.ended.end(), id) != c.ended.end()) buff->Remove(false);
        }
        // The log is shared by all cases and would otherwise still hold the previous one's ticks.
        tickLog.clear();
        target->GetAbilities().Tick(33);
        EXPECT_EQ(tickLog, c.ticked);
        std::vector<std::string> left;
        for (BuffBase* buff : target->GetAbilities().GetBuffs()) left.push_back(buff->GetId());
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(BuffTest, AddBuffIgnoresNoBuffAndDeadRoles) {
    role->AddBuff(nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no buff"));
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);

    role->SetDead(true);
    auto rage = Make("Rage");
    role->AddBuff(rage);
    EXPECT_EQ(role->GetAbilities().GetBuffCount(), 0u);
    // The dead role turns the buff away before it is attached, so it has neither an owner nor an
    // effect on attack.
    EXPECT_EQ(rage->GetOwner(), nullptr);
    EXPECT_EQ(Attack(), 100.0f);
}

TEST_F(BuffTest, OwnModifierIsKeptAndTheRowsIsUntouched) {
    auto rage = Make("Rage");
    // Set before AddBuff, this modifier takes the place of the row's: armor becomes 7 and attack
    // stays at 100. It belongs to this buff alone, so the row keeps its 40 and 50.
    rage->SetPropertyData(PropertyId::Armor, 7.0f);
    role->AddBuff(rage);
    EXPECT_EQ(role->GetPropertyValue(PropertyId::Armor), 7.0f);
    EXPECT_EQ(Attack(), 100.0f);
    EXPECT_EQ(rage->GetCfg().properties->propertyId, 40);
    EXPECT_EQ(rage->GetCfg().properties->value, 50.0f);
}

TEST_F(BuffTest, EffectsAreShownAndTheAttachedOneEnds) {
    auto glow = Make("Glow");
    role->AddBuff(glow);
    ASSERT_EQ(effects->spawned.size(), 2u);
    EXPECT_EQ(effects->spawned[0]->path, "Prefab/VFX/Once");
    // Refers to the recorded effect itself, so the removed flag can be read again after the buff
    // ends.
    const SpawnedEffect& aura = *effects->spawned[1];
    EXPECT_EQ(aura.path, "Prefab/VFX/Aura");
    ASSERT_TRUE(aura.follow);
    // The point number 1 in the row selects the model's node of this name, which the attached
    // effect follows.
    EXPECT_EQ(aura.follow->Name(), "Point1");
    EXPECT_EQ(aura.position, (engine::Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(aura.removed);
    glow->Remove(false);
    EXPECT_TRUE(aura.removed);
}

TEST_F(BuffTest, EffectPointOutsideTheModelShowsNoAttachedEffect) {
    auto bad = Make("BadPoint");
    role->AddBuff(bad);
    EXPECT_TRUE(effects->spawned.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "effect point 5"));
    // A bad effect point costs only the visual and logs an error; the buff itself stays on the
    // role.
    EXPECT_FALSE(bad->IsRemoved());
}

}  // namespace
}  // namespace quillfen::test
