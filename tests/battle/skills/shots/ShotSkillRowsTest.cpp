// The rows of the projectile skills: the classes join the factory once, a row
// whose parameters do not fit stops the cast after its cost with a logged
// error and nothing launched, and the shipped rows hold what each class reads.
#include <functional>
#include <map>
#include <set>

#include "battle/skills/core/ActionSkill.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/shots/RegisterShotSkills.h"
#include "config/BuffCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "support/ShippedTables.h"
#include "support/ShotSkillFixture.h"
#include "support/SkillRowChecks.h"

namespace quillfen::test {
namespace {

// Checks the projectile skills from three sides: their registration in the factory, casts with
// malformed parameters, and the parameters in the shipped tables. The class names listed here
// drive the first two, which build their own factory or rows, while the shipped check pairs each
// class with the reads its row must satisfy. A skill class that joins the group needs an entry
// both here and in that map of checks.
const char* const shotClasses[] = {"BloodShoot", "Sniping",   "FlyingKunai", "AngerOfSparda",
                                   "SplitShot",  "LongShoot", "Ultrasonic",  "ShadowBreak"};

TEST(ShotSkillRegistration, PutsTheEightClassesInOnce) {
    LogCapture logs;
    SkillFactory factory;
    RegisterShotSkills(factory);
    // The second call must change nothing: each name can still be made afterwards, and no error is
    // logged.
    RegisterShotSkills(factory);
    for (const char* name : shotClasses) {
        EXPECT_TRUE(factory.IsRegistered(name)) << name;
        const std::shared_ptr<SkillBase> skill = factory.Make(name);
        ASSERT_NE(skill, nullptr) << name;
        EXPECT_EQ(skill->GetKind(), SkillKind::active) << name;
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

struct BadRowCase {
    const char* params;  // after the view path
    const char* error;
};

class ShotSkillRowsTest : public ShotSkillFixture {};

TEST_F(ShotSkillRowsTest, ARowThatDoesNotFitStopsTheCastAfterItsCost) {
    // The first row breaks an entry that all classes read, the second breaks the entry after the
    // two common numbers, and the third holds the view path alone.
    const BadRowCase cases[] = {
        {"x;1.5;2", "parameter 1 is not a number: \"x\""}, {"30;1.5;y", "parameter 3"}, {"", "has no parameter"}};
    AddPrefab("Prefab/Projectile/Arrow");
    AddShotPrefab("Prefab/Projectile/Pierce", 300);
    int row = 0;
    for (const BadRowCase& c : cases) {
        // Three parameter sets times eight classes give the ids Bad0 to Bad23, in the order of
        // these nested loops.
        for (const std::string className : shotClasses) {
            // The third entry is read by four classes only; the others take that row as it is.
            const std::string id = "Bad" + std::to_string(row++);
            const bool straight = className == "LongShoot" || className == "Ultrasonic" || className == "ShadowBreak";
            const std::string path = straight ? "Prefab/Projectile/Pierce" : "Prefab/Projectile/Arrow";
            // Without parameters the path stands alone, with no semicolon after it, so the row has
            // no further entry at all rather than an empty one.
            AddSkillRow(SkillRow(id, className, 1, 0, c.params[0] ? path + ";" + c.params : path));
            RoleRowBuilder spec;
            spec.id = id;
            spec.activeSkillId = id;
            AddRoleRow(spec);
        }
    }
    const std::set<std::string> readThird = {"FlyingKunai", "AngerOfSparda", "SplitShot", "LongShoot"};
    // The second pass counts again from 0 through the same nested loops, so each id leads back to
    // the row made for that pair. LongShoot with the second parameter set, for example, is Bad13
    // in both passes.
    row = 0;
    for (const BadRowCase& c : cases) {
        for (const std::string className : shotClasses) {
            // The number goes up before the skip below. Counting just the cast rows would shift
            // every later id onto a row of another class.
            const std::string id = "Bad" + std::to_string(row++);
            const bool third = std::string(c.error) == "parameter 3";
            // Ultrasonic, ShadowBreak, BloodShoot and Sniping never look at the bad entry and
            // would cast normally, so 20 of the 24 rows are cast here.
            if (third && !readThird.contains(className)) continue;
            SCOPED_TRACE(className + " with \"" + c.params + "\"");
            const auto caster = SpawnRole(Camp::Player, {}, id);
            const auto target = SpawnRole(Camp::Monster, {0.0f, 0.0f, 1.0f});
            caster->GetTargetSelector()->SetTarget(target);
            CastSpecial(caster);
            EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "the cost stays spent";
            EXPECT_EQ(SpecialOf<ActionSkill>(caster)->GetCooldown(), 1000);
            EXPECT_TRUE(projectiles->Motions().empty()) << "nothing launched";
            // The space after the id belongs to the match: without it, Bad1 would also be found in
            // a message about Bad10.
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Skill " + id + " ")) << "names the row";
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.error));
            world.playerRoles.clear();
            world.monsterRoles.clear();
        }
    }
}

// ---------------------------------------------------------------- shipped data

using ShippedShotSkillRows = ShippedTablesTest;

TEST_F(ShippedShotSkillRows, HoldTheEntriesTheirClassesRead) {
    SkillFactory factory;
    RegisterShotSkills(factory);

    // The part common to all eight classes: entry 0 is the view path, entries 1 and 2 are numbers.
    // The longer checks copy this one and add entry 3.
    const SkillRowCheck homing = [](const SkillBase& s) {
        Path(s, 0);
        Floats(s, {1, 2});
    };
    const SkillRowCheck withCount = [homing](const SkillBase& s) {
        homing(s);
        // The value is dropped, since the read itself is the check. This entry must be a whole
        // number, while withFourth takes any float.
        SkillParams::Int(s, 3);
    };
    const SkillRowCheck withFourth = [homing](const SkillBase& s) {
        homing(s);
        Floats(s, {3});
    };
    const std::map<std::string, SkillRowCheck> checks = {
        {"BloodShoot", homing},   {"Sniping", homing},       {"FlyingKunai", withFourth}, {"AngerOfSparda", withCount},
        {"SplitShot", withCount}, {"LongShoot", withFourth}, {"Ultrasonic", homing},      {"ShadowBreak", homing},
    };
    CheckShippedSkillRows(factory, checks);
    // The skills name this buff by a fixed id, so no skill row leads to it and it has to be looked
    // up separately.
    const BuffCfg* stun = ConfigTables::Get<BuffCfg>("StunBuff_1");
    ASSERT_NE(stun, nullptr) << "FlyingKunai and ShadowBreak stun with it";
    EXPECT_EQ(stun->className, "StunBuff");
}

}  // namespace
}  // namespace quillfen::test
