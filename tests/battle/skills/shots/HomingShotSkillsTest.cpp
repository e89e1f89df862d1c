// The five homing projectile skills: whom they shoot at, what leaves with the
// shot and what is read on arrival, their riders (stun, critical rules,
// refund), and the shot whose target or caster died on the way.
#include <set>

#include "battle/role/DamageInfo.h"
#include "battle/skills/shots/AngerOfSparda.h"
#include "battle/skills/shots/BloodShoot.h"
#include "battle/skills/shots/FlyingKunai.h"
#include "battle/skills/shots/SplitShot.h"
#include "support/ShotSkillFixture.h"

namespace quillfen::test {
namespace {

constexpr const char* Arrow = "Prefab/Projectile/Arrow";
constexpr const char* HitEffect = "Prefab/VFX/Hit";

// Each row carries the arrow prefab, a base damage and an attack factor, then the extras of its
// skill. With an Attack of 100 the unmodified hits are 180 for Blood, 240 for Snipe, 250 for
// Kunai, 10 for Sparda and 200 for Split. Tests change properties or Health between cast and
// landing to tell what is fixed at launch from what is read on arrival.
class HomingShotsTest : public ShotSkillFixture {
protected:
    void SetUp() override {
        ShotSkillFixture::SetUp();
        AddPrefab(Arrow);
        Special("Blood", "BloodShoot", "30;1.5");
        Special("Snipe", "Sniping", "40;2", "SnipeCast");
        Special("Kunai", "FlyingKunai", "100;1.5;1.5");
        // Same throw as Kunai but with a stun time of 0, which falls back on the buff row's 2
        // seconds.
        Special("KunaiRowStun", "FlyingKunai", "100;1.5;0");
        Special("Sparda", "AngerOfSparda", "10;0;4");
        Special("Split", "SplitShot", "50;1.5;2");
        AddBuffRow(BuffRow("StunBuff_1", "Stun", "TestStatBuff", 2.0f));
        // In the same group as StunBuff_1 but longer, so a test can see which of the two survives.
        AddBuffRow(BuffRow("Buff_LongStun", "Stun", "TestStatBuff", 5.0f));
        RoleRowBuilder small;
        // With 100 Health the point loss equals the percentage, which keeps the 70 percent cases
        // easy to read.
        small.id = "Small";
        small.health = 100;
        AddRoleRow(small);
    }
    // A skill row and a role row of the same id carrying it as its special skill.
    void Special(const std::string& id, const std::string& className, const std::string& numbers,
                 const std::string& castSound = "0") {
        AddSkillRow(SkillRow(id, className, 1, 0, std::string(Arrow) + ";" + numbers, "0", castSound));
        RoleRowBuilder spec;
        spec.id = id;
        spec.activeSkillId = id;
        AddRoleRow(spec);
    }
    // Also replaces the fixture's caster, so Aim() and later reads through that member go to the
    // latest one spawned.
    std::shared_ptr<RoleEntity> Caster(const std::string& row) {
        caster = SpawnRole(Camp::Player, {}, row);
        return caster;
    }
    std::shared_ptr<RoleEntity> Enemy(engine::Vector3 at, const std::string& row = "Hero") {
        return SpawnRole(Camp::Monster, at, row);
    }
    void Aim(const std::shared_ptr<RoleEntity>& target) { caster->GetTargetSelector()->SetTarget(target); }
    // The full value must match the role row: 1000 fits the default row, while the armoured role
    // needs 5000 passed in.
    float Lost(const std::shared_ptr<RoleEntity>& role, float full = 1000.0f) const { return full - Health(role); }
    // Searches by group, so it finds whichever stun is active; tests compare the id to learn which
    // one it is.
    BuffBase* Stun(const std::shared_ptr<RoleEntity>& role) const {
        return role->GetAbilities().FindActiveBuffByGroup("Stun");
    }
    const engine::Vector3 far{0.0f, 0.0f, 4.0f};

    std::shared_ptr<RoleEntity> caster;
};

// ---------------------------------------------------------------- BloodShoot

TEST_F(HomingShotsTest, BloodShootSettlesItsHitWhenTheShotLeaves) {
    Caster("Blood");
    caster->GetProperties().AddValue(PropertyId::Attack, -20.0f);  // 80
    caster->GetProperties().AddValue(PropertyId::AttackPerc, 0.25f);
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 0.2f);
    // Enough Critical to make an ordinary roll succeed; the plain popup at the end shows that this
    // skill does not use it.
    caster->GetProperties().AddValue(PropertyId::Critical, 100.0f);
    const auto target = Enemy(far);
    Aim(target);
    CastSpecial(caster);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(SpecialOf<BloodShoot>(caster)->GetCooldown(), 1000);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const auto view = flying[0]->logicTransform.lock();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f})) << "a unit above the caster";
    EXPECT_EQ(flying[0]->endEffectPath, HitEffect);

    // What the caster becomes meanwhile does not reach a hit already settled.
    caster->GetProperties().AddValue(PropertyId::Attack, 500.0f);
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 1.0f);
    caster->GetProperties().AddValue(PropertyId::Ignore, 100.0f);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 216.0f) << "(30 + 80 x 1.25 x 1.5) x 1.2";
    EXPECT_EQ(popups.back().kind, HudItemKind::Damage) << "never critical";
    EXPECT_EQ(SpawnCount(HitEffect), 1);
    EXPECT_EQ(SoundCount("HitSound"), 1);
}

// The flags set when the target is lost: before the attack point, during the flight, or by never
// being set.
struct LostShotCase {
    const char* name;
    bool launched;  // a projectile leaves
    bool killFirst;
    bool killInFlight;
    bool noTarget;
};

// A dead target still draws a projectile, while a missing one does not; Power and cooldown are
// spent in all three cases. The second enemy checks that a lost shot does not pass to somebody
// else.
TEST_F(HomingShotsTest, BloodShootAtATargetGoneOrDeadHurtsNobodyAndKeepsItsCost) {
    const LostShotCase cases[] = {{"dead at the attack point", true, true, false, false},
                                  {"dies in flight", true, false, true, false},
                                  {"no target", false, false, false, true}};
    for (const LostShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        Caster("Blood");
        const auto target = Enemy(far);
        const auto other = Enemy({1.0f, 0.0f, 0.0f});
        if (!c.noTarget) Aim(target);
        if (c.killFirst) target->TakeDamage(Hit(nullptr, 5000.0f));
        // These counts add up over the cases and are taken after the early kill, so the comparison
        // covers just this cast.
        const int effectsBefore = SpawnCount(HitEffect);
        const int soundsBefore = SoundCount("HitSound");
        CastSpecial(caster);
        EXPECT_EQ(Flying().size(), c.launched ? 1u : 0u);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        EXPECT_EQ(SpecialOf<BloodShoot>(caster)->GetCooldown(), 1000);
        if (c.killInFlight) target->TakeDamage(Hit(nullptr, 5000.0f));
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Health(other), 1000.0f);
        EXPECT_EQ(SpawnCount(HitEffect), effectsBefore) << "no effect at the target";
        EXPECT_EQ(SoundCount("HitSound"), soundsBefore);
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

TEST_F(HomingShotsTest, AShotOutlivesItsCasterAndLandsInItsName) {
    Caster("Blood");
    const auto target = Enemy(far);
    Aim(target);
    CastSpecial(caster);
    caster->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(caster->IsDead());
    StepUntilLanded();
    // 30 + 100 x 1.5, the full hit, although the caster is already dead.
    EXPECT_FLOAT_EQ(Lost(target), 180.0f);
    ASSERT_FALSE(damageDealt.empty());
    // The damage is still credited to the dead caster, so the flight must keep hold of that role
    // until it lands.
    EXPECT_EQ(damageDealt.back().first, caster);
}

// ---------------------------------------------------------------- Sniping

TEST_F(HomingShotsTest, SnipingPiercesArmourAndDoublesAtTheCriticalItRolls) {
    RoleRowBuilder armoured;
    armoured.id = "Armoured";
    armoured.health = 5000;
    armoured.armor = 100;
    AddRoleRow(armoured);
    Caster("Snipe");
    caster->GetProperties().AddValue(PropertyId::AttackPerc, 0.5f);
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 0.25f);
    const auto target = Enemy(far, "Armoured");
    Aim(target);
    CastSpecial(caster);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->logicTransform.lock()->GetPosition(), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(flying[0]->endEffectPath, HitEffect);
    caster->GetProperties().AddValue(PropertyId::Attack, 1000.0f);  // too late for this shot
    // Scripted after the cast because the critical roll is made on arrival. A draw of 30 lies
    // below the chance of 0 + 50, so the hit is critical.
    ScriptRaw({ForRange(0.3f)});
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target, 5000.0f), 637.5f) << "340 x 1.25 x 1.5, armour ignored";
    EXPECT_EQ(popups.back().kind, HudItemKind::Critical);
    EXPECT_EQ(SoundCount("HitSound"), 0) << "the shot has no hit sound";
    EXPECT_EQ(SpawnCount(HitEffect), 0) << "only the end of the flight shows the hit";
}

struct CriticalCase {
    float critical;  // the caster's Critical
    float t;         // the draw, as a share of 0..100
    bool isCritical;
};

// The hit is critical when Critical + 50 >= draw, with equality included: at 50 the chance is 100
// and the top draw of 100 still passes. At -10 the limit is 40, between draws of 39 and 41. At -51
// the chance is -1, so even a draw of 0 fails.
TEST_F(HomingShotsTest, SnipingIsCriticalWhenItsChanceWithFiftyMoreReachesTheDraw) {
    const CriticalCase cases[] = {{0.0f, 0.49f, true},    {0.0f, 0.51f, false},  {20.0f, 0.699f, true},
                                  {20.0f, 0.701f, false}, {50.0f, 1.0f, true},   {-10.0f, 0.39f, true},
                                  {-10.0f, 0.41f, false}, {-51.0f, 0.0f, false}, {200.0f, 1.0f, true}};
    for (const CriticalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "critical " << c.critical << " draw " << c.t * 100.0f);
        Caster("Snipe");
        caster->GetProperties().AddValue(PropertyId::Critical, c.critical);
        const auto target = Enemy(far);
        Aim(target);
        CastSpecial(caster);
        ScriptRaw({ForRange(c.t)});
        StepUntilLanded();
        EXPECT_EQ(popups.back().kind, c.isCritical ? HudItemKind::Critical : HudItemKind::Damage);
        // 40 + 100 x 2 = 240, and x 1.5 for a critical.
        EXPECT_FLOAT_EQ(Lost(target), c.isCritical ? 360.0f : 240.0f);
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// Unlike BloodShoot, which fires at a dead target and keeps its cost, Sniping treats a dead target
// like none at all: Power is back at 100 and no cooldown runs.
TEST_F(HomingShotsTest, SnipingWithNothingAliveToShootGivesTheCastBack) {
    Caster("Snipe");
    const auto dead = Enemy(far);
    dead->TakeDamage(Hit(nullptr, 5000.0f));
    for (const bool aimed : {false, true}) {
        SCOPED_TRACE(aimed ? "dead target" : "no target");
        Aim(aimed ? dead : nullptr);
        // Emptied for each pass, since the check below compares the whole list with a single cast
        // sound.
        sounds.clear();
        CastSpecial(caster);
        EXPECT_FLOAT_EQ(Power(caster), 100.0f);
        EXPECT_EQ(SpecialOf<ActionSkill>(caster)->GetCooldown(), 0);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(sounds, (std::vector<std::string>{"SnipeCast"})) << "the cast itself was seen and heard";
    }
}

// If the shot at the dead target rolled on landing, it would use up the draw of 0 and leave 100
// for the next one, which is above the chance of 50. The second target would then lose 240 instead
// of 360.
TEST_F(HomingShotsTest, SnipingAtATargetThatDiesInFlightDrawsNothing) {
    Caster("Snipe");
    const auto target = Enemy(far);
    const auto next = Enemy(far);
    Aim(target);
    CastSpecial(caster);
    target->TakeDamage(Hit(nullptr, 5000.0f));
    // The first draw is kept for the next shot that lands: a critical.
    ScriptRaw({ForRange(0.0f), ForRange(1.0f)});
    StepUntilLanded();
    Aim(next);
    SpecialOf<ActionSkill>(caster)->SetCooldown(0);
    CastSpecial(caster);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(next), 360.0f);
}

// ---------------------------------------------------------------- FlyingKunai

struct KunaiChoiceCase {
    const char* name;
    std::vector<float> healths;  // current Health of the opponents, in list order
    int chosen;                  // index, or -1 for none
};

// An equal maximum later in the list does not displace the earlier one, and a maximum of 0 chooses
// nobody. In the first two cases the aimed role is the front one, not the one with the most
// Health, so following the aim would fail.
TEST_F(HomingShotsTest, FlyingKunaiPicksTheFirstOpponentWithTheMostHealth) {
    const KunaiChoiceCase cases[] = {{"first of two equal maxima", {500.0f, 800.0f, 800.0f}, 1},
                                     {"the last", {100.0f, 200.0f, 300.0f}, 2},
                                     {"all at 0", {0.0f, 0.0f}, -1},
                                     {"nobody", {}, -1}};
    for (const KunaiChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Caster("Kunai");
        std::vector<std::shared_ptr<RoleEntity>> opponents;
        for (std::size_t i = 0; i < c.healths.size(); ++i) {
            opponents.push_back(Enemy({static_cast<float>(i), 0.0f, 20.0f}));
            SetHealth(opponents.back(), c.healths[i]);
        }
        if (!opponents.empty()) Aim(opponents.front());  // the current target plays no part
        const std::shared_ptr<RoleEntity> chosen = SpecialOf<FlyingKunai>(caster)->ChooseTarget();
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : opponents[static_cast<std::size_t>(c.chosen)]);
        CastSpecial(caster);
        EXPECT_EQ(Flying().size(), c.chosen < 0 ? 0u : 1u);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "spent whether or not a kunai flies";
        EXPECT_EQ(SpecialOf<FlyingKunai>(caster)->GetCooldown(), 1000);
        // The opponents stand 20 away, farther than in the other tests, so the flight gets a
        // larger step limit.
        StepUntilLanded(400);
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// No aim is needed, since the skill picks its own target. The attack part of 250 is fixed at the
// throw, so the added Attack changes nothing, but the damage bonus of 0.5 set in flight counts:
// 250 x 1.5 = 375.
TEST_F(HomingShotsTest, FlyingKunaiStunsThenHitsWithTheAmountOfItsThrow) {
    Caster("Kunai");
    const auto target = Enemy(far);
    CastSpecial(caster);
    caster->GetProperties().AddValue(PropertyId::Attack, 1000.0f);
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 0.5f);
    StepUntilLanded();
    ASSERT_NE(Stun(target), nullptr);
    EXPECT_EQ(Stun(target)->GetId(), "StunBuff_1");
    EXPECT_EQ(Stun(target)->GetRemainingMs(), 1500);
    EXPECT_FLOAT_EQ(Lost(target), 375.0f) << "(100 + 100 x 1.5) fixed at the throw, the bonus read at arrival";
    EXPECT_EQ(SpawnCount(HitEffect), 1);
    EXPECT_EQ(SoundCount("HitSound"), 1);

    // A stun of 0 seconds takes the buff row's time.
    auto other = Caster("KunaiRowStun");
    CastSpecial(other);
    StepUntilLanded();
    // The new stun has also replaced what was left of the first one, so its full 2 seconds remain.
    EXPECT_EQ(Stun(target)->GetRemainingMs(), 2000);
}

// The newer stun wins even though it is shorter: 5 seconds give way to 1.5, and the longer buff is
// removed rather than kept beside it.
TEST_F(HomingShotsTest, FlyingKunaiReplacesALongerStun) {
    Caster("Kunai");
    const auto target = Enemy(far);
    auto longer = BuffBase::Create("Buff_LongStun");
    target->AddBuff(longer);
    CastSpecial(caster);
    StepUntilLanded();
    EXPECT_TRUE(longer->IsRemoved());
    EXPECT_EQ(Stun(target)->GetId(), "StunBuff_1");
    EXPECT_EQ(Stun(target)->GetRemainingMs(), 1500);
}

// A dead target takes no stun but still gets the effect and the sound, unlike with BloodShoot,
// which shows nothing then. A dead caster changes nothing for the victim: the stun and the full
// 250 arrive.
TEST_F(HomingShotsTest, FlyingKunaiLandsWhoeverDiedOnTheWay) {
    {
        SCOPED_TRACE("the target died");
        Caster("Kunai");
        const auto target = Enemy(far);
        CastSpecial(caster);
        target->TakeDamage(Hit(nullptr, 5000.0f));
        StepUntilLanded();
        EXPECT_EQ(Stun(target), nullptr);
        EXPECT_EQ(SpawnCount(HitEffect), 1) << "the hit is still shown where the target lies";
        EXPECT_EQ(SoundCount("HitSound"), 1);
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
    {
        SCOPED_TRACE("the caster died");
        Caster("Kunai");
        const auto target = Enemy(far);
        CastSpecial(caster);
        caster->TakeDamage(Hit(nullptr, 5000.0f));
        StepUntilLanded();
        EXPECT_NE(Stun(target), nullptr);
        EXPECT_FLOAT_EQ(Lost(target), 250.0f);
    }
}

// ---------------------------------------------------------------- AngerOfSparda

struct VolleyCase {
    const char* name;
    std::string count;  // parameter 3
    int others;         // living opponents besides the current target
    bool aimed;         // the current target is set and alive
    int expected;       // projectiles
};

// With an aim the target always gets one projectile, even for a count of 0 or -2, and the draws
// fill up the rest: a count of 4 with two others gives 1 + 2 = 3. Without an aim every projectile
// is drawn, and the unaimed first enemy belongs to the pool too.
TEST_F(HomingShotsTest, AngerOfSpardaFiresAtTheTargetThenAtDistinctDrawnOpponents) {
    const VolleyCase cases[] = {{"four of six", "4", 5, true, 4},
                                {"the pool runs dry", "4", 2, true, 3},
                                {"one: the target only", "1", 3, true, 1},
                                {"none asked", "0", 3, true, 1},
                                {"negative", "-2", 3, true, 1},
                                {"no target: all drawn", "3", 4, false, 3},
                                {"no target, none asked", "0", 4, false, 0}};
    // The count sits in the skill row, so each case needs its own row and role. The second loop
    // rebuilds the ids from this counter and must walk the cases in the same order.
    int row = 0;
    for (const VolleyCase& c : cases) {
        const std::string id = "Volley" + std::to_string(row++);
        AddSkillRow(SkillRow(id, "AngerOfSparda", 1, 0, std::string(Arrow) + ";10;0;" + c.count));
        RoleRowBuilder spec;
        spec.id = id;
        spec.activeSkillId = id;
        AddRoleRow(spec);
    }
    row = 0;
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Caster("Volley" + std::to_string(row++));
        const auto target = Enemy(far);
        std::vector<std::shared_ptr<RoleEntity>> all{target};
        for (int i = 0; i < c.others; ++i) all.push_back(Enemy({static_cast<float>(i + 1), 0.0f, 4.0f}));
        if (c.aimed) Aim(target);
        // Every draw takes the first of the pool.
        ScriptRaw(std::vector<std::uint32_t>(8, ForIndex(0)));
        CastSpecial(caster);
        EXPECT_EQ(static_cast<int>(Flying().size()), c.expected);
        StepUntilLanded();
        int hit = 0;
        for (const auto& role : all) hit += Health(role) < 1000.0f ? 1 : 0;
        EXPECT_EQ(hit, c.expected) << "each opponent at most once";
        if (c.aimed) {
            EXPECT_LT(Health(target), 1000.0f);
        }
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// A draw on the dead role fires nothing and is not repeated. The dead role also stays in the pool:
// after it is drawn, index 0 finds it again and index 1 finds the living one.
TEST_F(HomingShotsTest, AngerOfSpardaSpendsADrawThatFallsOnTheDead) {
    AddSkillRow(SkillRow("Pair", "AngerOfSparda", 1, 0, std::string(Arrow) + ";10;0;2"));
    RoleRowBuilder spec;
    spec.id = "Pair";
    spec.activeSkillId = "Pair";
    AddRoleRow(spec);
    for (const bool secondFindsTheLiving : {false, true}) {
        SCOPED_TRACE(secondFindsTheLiving ? "dead, then living" : "dead twice");
        Caster("Pair");
        const auto dead = Enemy(far);
        const auto living = Enemy({1.0f, 0.0f, 4.0f});
        dead->TakeDamage(Hit(nullptr, 5000.0f));  // still in the list until the fight state sweeps it
        ScriptRaw({ForIndex(0), ForIndex(secondFindsTheLiving ? 1 : 0)});
        CastSpecial(caster);
        EXPECT_EQ(Flying().size(), secondFindsTheLiving ? 1u : 0u);
        StepUntilLanded();
        // The base of 10 becomes 15 with the critical of x 1.5, which leaves 985.
        EXPECT_FLOAT_EQ(Health(living), secondFindsTheLiving ? 985.0f : 1000.0f) << "critical at full Health";
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// Health is set after launch, so these values test the state on arrival and not the one at the
// cast.
struct SpardaCriticalCase {
    float healthAtArrival;  // of 100
    bool critical;
};

// The limit of 70 percent is inclusive: 70 of 100 is critical, 69.99 is not. The attack factor is
// 0, so the hit is a flat 10, and a critical doubles it through the CriticalDamage raised to 1 in
// flight.
TEST_F(HomingShotsTest, AngerOfSpardaIsCriticalOnVictimsWithSeventyPercentAtArrival) {
    AddSkillRow(SkillRow("One", "AngerOfSparda", 1, 0, std::string(Arrow) + ";10;0;1"));
    RoleRowBuilder spec;
    spec.id = "One";
    spec.activeSkillId = "One";
    AddRoleRow(spec);
    const SpardaCriticalCase cases[] = {{100.0f, true}, {70.0f, true}, {69.99f, false}, {30.0f, false}};
    for (const SpardaCriticalCase& c : cases) {
        SCOPED_TRACE(c.healthAtArrival);
        Caster("One");
        const auto victim = Enemy(far, "Small");
        Aim(victim);
        CastSpecial(caster);
        // Hurt or healed during the flight: the arrival decides; so does the CriticalDamage of that moment.
        SetHealth(victim, c.healthAtArrival);
        caster->GetProperties().AddValue(PropertyId::CriticalDamage, 0.5f);  // 0.5 + 0.5
        StepUntilLanded();
        EXPECT_FLOAT_EQ(c.healthAtArrival - Health(victim), c.critical ? 20.0f : 10.0f);
        EXPECT_EQ(popups.back().kind, c.critical ? HudItemKind::Critical : HudItemKind::Damage);
        EXPECT_EQ(SoundCount("HitSound"), 1);
        // Each case expects exactly one hit sound, so the sounds of the previous one must go.
        sounds.clear();
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// ---------------------------------------------------------------- SplitShot

TEST_F(HomingShotsTest, SplitShotHitsItsTargetAndDrawnOthersWithTheDamageOfItsCast) {
    Caster("Split");
    caster->GetProperties().AddValue(PropertyId::AttackPerc, 0.2f);
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 0.1f);
    std::vector<std::shared_ptr<RoleEntity>> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(Enemy({static_cast<float>(i), 0.0f, 4.0f}));
    Aim(enemies[2]);
    // Pool without the target: 0, 1, 3, 4; draws take index 1 (enemy 1), then index 2 (enemy 4).
    ScriptRaw({ForIndex(1), ForIndex(2)});
    EXPECT_EQ(SpecialOf<SplitShot>(caster)->ChooseVictims(2),
              (std::vector<std::shared_ptr<RoleEntity>>{enemies[2], enemies[1], enemies[4]}));
    // The direct call above has used its two draws; the cast chooses again and needs the same two
    // to reach the same victims.
    ScriptRaw({ForIndex(1), ForIndex(2)});
    CastSpecial(caster);
    EXPECT_EQ(Flying().size(), 3u);
    caster->GetProperties().AddValue(PropertyId::Attack, 1000.0f);  // too late
    StepUntilLanded();
    for (const int i : {1, 2, 4}) EXPECT_FLOAT_EQ(Lost(enemies[static_cast<std::size_t>(i)]), 253.0f) << i;
    for (const int i : {0, 3}) EXPECT_FLOAT_EQ(Health(enemies[static_cast<std::size_t>(i)]), 1000.0f) << i;
    EXPECT_EQ(SpawnCount(HitEffect), 3);
    EXPECT_EQ(SoundCount("HitSound"), 3);
}

// The extra number is what is asked for beyond the current target; victims is the size of the
// resulting list, the target included.
struct SplitCase {
    const char* name;
    std::int32_t extra;
    int enemies;
    bool aimed;
    std::size_t victims;
};

// An aimed target adds one to the extras, which are limited by the other enemies present: 3 asked
// with two others gives 1 + 2 = 3. Zero and negative counts leave the target alone. Without an aim
// just the extras are drawn, here 2.
TEST_F(HomingShotsTest, SplitShotVictimCounts) {
    const SplitCase cases[] = {{"all others, no draw", 2, 3, true, 3},
                               {"fewer others than asked", 3, 3, true, 3},
                               {"none asked", 0, 3, true, 1},
                               {"negative", -1, 3, true, 1},
                               {"no target: the others fly", 2, 3, false, 2}};
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Caster("Split");
        std::vector<std::shared_ptr<RoleEntity>> enemies;
        for (int i = 0; i < c.enemies; ++i) enemies.push_back(Enemy({static_cast<float>(i), 0.0f, 4.0f}));
        if (c.aimed) Aim(enemies[0]);
        ScriptRaw({ForIndex(0), ForIndex(0)});
        const auto victims = SpecialOf<SplitShot>(caster)->ChooseVictims(c.extra);
        EXPECT_EQ(victims.size(), c.victims);
        if (c.aimed) {
            EXPECT_EQ(victims.front(), enemies[0]) << "the current target comes first";
        }
        // A set drops duplicates, so equal sizes mean that no role was chosen twice.
        EXPECT_EQ(std::set<std::shared_ptr<RoleEntity>>(victims.begin(), victims.end()).size(), victims.size());
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

// The shot at a dead target is neither dropped nor silent: effect and sound come as usual, and
// Health stays at 0.
TEST_F(HomingShotsTest, SplitShotAtTheDeadStillShowsItsHit) {
    Caster("Split");
    const auto target = Enemy(far);
    Aim(target);
    target->TakeDamage(Hit(nullptr, 5000.0f));
    CastSpecial(caster);
    EXPECT_EQ(Flying().size(), 1u) << "a dead target still gets its projectile";
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 0.0f);
    EXPECT_EQ(SpawnCount(HitEffect), 1);
    EXPECT_EQ(SoundCount("HitSound"), 1);
}

// Being off the board differs from being dead. BloodShoot fires at a dead target but not at a
// despawned one, though its Power is spent either way; Sniping gives the cast back in both
// situations.
TEST_F(HomingShotsTest, ARoleTakenOffTheBoardIsNotShotAtAndOneTakenOffInFlightShowsNoHit) {
    // Before the attack point: nothing to home on.
    Caster("Blood");
    auto gone = Enemy(far);
    Aim(gone);
    gone->Despawn();
    CastSpecial(caster);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    Caster("Snipe");
    Aim(gone);
    CastSpecial(caster);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FLOAT_EQ(Power(caster), 100.0f) << "counts as nothing to shoot at: given back";

    // In flight: the shot lands where the victim stood; the damage is applied, no effect can be placed.
    Caster("Split");
    const auto victim = Enemy(far);
    Aim(victim);
    CastSpecial(caster);
    // A few steps put the shot on its way before the victim goes, so the loss happens in flight
    // and not at the launch.
    Step(3);
    victim->Despawn();
    StepUntilLanded();
    EXPECT_LT(Health(victim), 1000.0f);
    EXPECT_EQ(SpawnCount(HitEffect), 0);
    // The sound does not depend on a place on the board, so it still plays where the effect
    // cannot.
    EXPECT_EQ(SoundCount("HitSound"), 1);
}

// ---------------------------------------------------------------- all five

TEST_F(HomingShotsTest, ShotsLeaveTheCasterNoseUpExceptTheBloodShot) {
    struct PoseCase {
        const char* row;
        float height;
        bool pitched;
    };
    const PoseCase cases[] = {{"Blood", 1.0f, false},
                              {"Snipe", 0.5f, true},
                              {"Kunai", 0.0f, true},
                              {"Sparda", 0.0f, true},
                              {"Split", 0.0f, true}};
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.row);
        caster = SpawnRole(Camp::Player, {1.0f, 0.0f, 2.0f}, c.row);
        caster->GetLogicGameObject()->GetTransform().SetRotation(facing);
        Aim(Enemy(far));
        CastSpecial(caster);
        const auto flying = Flying();
        ASSERT_FALSE(flying.empty());
        const auto view = flying[0]->logicTransform.lock();
        EXPECT_EQ(view->GetPosition(), (engine::Vector3{1.0f, c.height, 2.0f}));
        // The pitch stands on the right of the product, so it turns the nose up about the caster's
        // own side axis. The other order would tilt about the world axis and give a different pose
        // for a turned caster.
        const engine::Quaternion expected = c.pitched ? facing * engine::Quaternion::Euler(-45.0f, 0.0f, 0.0f) : facing;
        // For unit quaternions a dot product of 1 means the same rotation, and the tolerance
        // absorbs rounding in the product.
        EXPECT_NEAR(engine::Quaternion::Dot(view->GetRotation(), expected), 1.0f, 1e-5f);
        StepUntilLanded();
        world.playerRoles.clear();
        world.monsterRoles.clear();
    }
}

}  // namespace
}  // namespace quillfen::test
