// What every strike of this folder shares: the blow's amount (attack-scaled,
// raised by the damage-type bonus, cut by the defence), no dodge, no critical
// and no Power for the role hit, and the spent cast when a single-target
// strike finds no living target.
#include <gtest/gtest.h>

#include "battle/role/RoleRollIds.h"
#include "battle/skills/strike/StrikeCastFixture.h"
#include "battle/skills/strike/StrikeCommon.h"
#include "core/PseudoRandomRegistry.h"

namespace quillfen::test {
namespace {

// Runs one table of strike skills through the same two situations: a blow that lands, and a
// single-target cast with nobody alive to hit. The fixture turns each table entry into a caster
// row named after its class, so a test spawns the caster by className. Each pass clears the board,
// spawns and aims its roles, casts through Strike and then reads the shared records. Strikes that
// differ in a detail are exempted by name at the check concerned. A separate test covers the
// conversion of stun seconds.
struct StrikeCase {
    const char* className;
    const char* params;
    bool area;  // strikes around the caster, not its target
};

// p0 = 50 and p1 = 1.5 everywhere; the rest leaves the blow's amount alone.
const StrikeCase Strikes[] = {
    {"HeadStrike", "50;1.5;1", false},    {"PowerStrike", "50;1.5;Buff_Mark", false},
    {"TearAttack", "50;1.5;0.3", false},  {"SoulTrans", "50;1.5;0.5", false},
    {"DangerTail", "50;1.5;10", false},   {"DangerCut", "50;1.5;1", false},
    {"HammerStrike", "50;1.5;0.5", true}, {"CycloneChop", "50;1.5;0.25;2", true},
    {"DeathWave", "50;1.5;2;1", true},
};

// The caster's 90 critical and the target's 90 dodge make a stray roll likely to show, as a
// changed amount or a counted failure. The target's 5000 Health lets it outlive the blow.
class StrikeHitTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        AddStunRow();
        RoleRowBuilder sharp;
        sharp.critical = 90.0f;
        for (const StrikeCase& c : Strikes) AddCaster(c.className, c.className, c.params, "HitSound", sharp);
        RoleRowBuilder tough;
        tough.armor = 100;
        tough.dodge = 90.0f;
        tough.health = 5000;
        AddRow("Tough", tough);
    }
    // A fresh board for each case.
    void Clear() {
        // The role rows stay, as SetUp adds them once for all cases. Effects, sounds and stuns are
        // not cleared here, so a test that checks them must empty them itself.
        world.playerRoles.clear();
        world.monsterRoles.clear();
        damageDealt.clear();
        popups.clear();
    }
};

TEST_F(StrikeHitTest, TheBlowIsAttackScaledRaisedByTheTypeBonusAndCutByDefenceNeverDodgedNorCritical) {
    for (const StrikeCase& c : Strikes) {
        SCOPED_TRACE(c.className);
        Clear();
        auto caster = SpawnRole(Camp::Player, {}, c.className);
        caster->GetProperties().AddValue(PropertyId::AttackPerc, 0.5f);
        // This bonus multiplies the whole sum, while AttackPerc raises only the attack: 100
        // becomes 150, times 1.5 is 225, plus 50 is 275, and then times 1.5 is 412.5.
        caster->GetProperties().AddValue(static_cast<PropertyId>(100), 0.5f);  // the Physical bonus
        // A single-target strike reaches its target wherever it stands.
        auto target = SpawnRole(Camp::Monster, {c.area ? 1.0f : 10.0f, 0.0f, 0.0f}, "Tough");
        Aim(caster, target);
        Strike(caster);

        // (50 + 100 x 1.5 x 1.5) x 1.5 = 412.5, halved by an armour of 100.
        ASSERT_EQ(damageDealt.size(), 1u);
        // The first member of a damage record is the role that dealt the blow, the second the
        // amount left after defence.
        EXPECT_EQ(damageDealt[0].first, caster);
        EXPECT_FLOAT_EQ(damageDealt[0].second, 206.25f);
        EXPECT_FLOAT_EQ(Health(target), 5000.0f - 206.25f);
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups[0].kind, HudItemKind::Damage);
        EXPECT_EQ(popups[0].text, "-206");
        if (std::string(c.className) != "DangerTail" && std::string(c.className) != "CycloneChop") {
            EXPECT_FLOAT_EQ(Power(target), 0.0f) << "a strike gives the role hit no Power";
        }
        const PseudoRandomRegistry& rolls = PseudoRandomRegistry::Instance();
        EXPECT_EQ(rolls.Find(RoleRollIds::GetDodgeRollId(*target))->failures, 0) << "no dodge roll";
        if (std::string(c.className) != "DangerCut") {
            EXPECT_EQ(rolls.Find(RoleRollIds::GetCriticalRollId(*target))->failures, 0) << "no critical roll";
        }
        EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "100 spent at the attack point";
        // CycloneChop must show no cooldown right after the attack point, while each other strike
        // must already have one running.
        EXPECT_EQ(Special(caster).GetCooldown() >= 1, !std::string(c.className).starts_with("Cyclone"));
    }
}

TEST_F(StrikeHitTest, ASingleTargetStrikeWithoutALivingTargetIsSpentAndDoesNothingElse) {
    for (const StrikeCase& c : Strikes) {
        if (c.area) continue;
        for (const bool deadTarget : {false, true}) {
            SCOPED_TRACE(std::string(c.className) + (deadTarget ? ", dead target" : ", no target"));
            Clear();
            fxEffects->spawns.clear();
            sounds.clear();
            stuns.clear();
            auto caster = SpawnRole(Camp::Player, {}, c.className);
            auto ally = SpawnRole(Camp::Player, {0.5f, 0.0f, 0.0f});
            // Both are wounded so that a heal given by mistake, to the caster or to an ally, would
            // have Health to restore as well as a popup to show.
            Wound(caster, 500.0f);
            Wound(ally, 500.0f);
            // With no target aimed at, this living enemy still stands one unit away, so the case
            // also shows that a strike does not pick a target for itself.
            auto target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
            if (deadTarget) {
                Aim(caster, target);
                Kill(target);
                // The kill is itself a hit and may leave records of its own, which would spoil the
                // checks for emptiness below.
                damageDealt.clear();
                popups.clear();
            }
            Strike(caster);
            EXPECT_FLOAT_EQ(Power(caster), 0.0f);
            EXPECT_EQ(Special(caster).GetCooldown(), 1000) << "nothing is given back";
            EXPECT_TRUE(damageDealt.empty());
            EXPECT_TRUE(popups.empty()) << "no damage and no heal";
            EXPECT_TRUE(fxEffects->spawns.empty());
            EXPECT_TRUE(sounds.empty());
            EXPECT_TRUE(stuns.empty());
            EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
        }
    }
}

// Ties go to the even number: 0.0025 s is 2.5 ms and gives 2, while 0.0035 s is 3.5 ms and gives
// 4. A negative time keeps its sign, and one too large for an int is held at the int maximum.
TEST(StrikeCommonStun, SecondsBecomeMillisecondsRoundedHalfToEven) {
    const std::pair<float, int> cases[] = {{1.5f, 1500}, {2.0f, 2000}, {0.0f, 0},    {-1.0f, -1000},
                                           {0.0004f, 0}, {0.0025f, 2}, {0.0035f, 4}, {1.0e12f, 2147483647}};
    for (const auto& [seconds, ms] : cases) EXPECT_EQ(StrikeCommon::StunMs(seconds), ms) << seconds;
}

}  // namespace
}  // namespace quillfen::test
